// Streaming ACE reader: Open reads the AS line and sizes the contig vector,
// ReadContigBatch parses the following contigs in portions of more than 249
// reads, Close closes the file. The contigs stay in the AceFile.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <iostream>
#include <new>
#include <stdexcept>

#include "AceFile.h"
#include "CLibraryAdditions.h"
#include "ParseUtils.h"

namespace {

constexpr long long kBatchReads = 249;

// Whether `contigs` default contigs fit in half the physical memory. The check
// keeps a damaged AS line from driving the process out of memory, where an
// allocation may not fail but the system kills the process; the other half is
// left for the reads, qualities and the host process.
bool CanHold(int contigs) {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return true;
  const double perContig = sizeof(Contig);
  return contigs * perContig <= 0.5 * static_cast<double>(pages) * pageSize;
}

// Sizes the assembly to `count` slots; false when they cannot be held.
bool ResizeWithin(std::vector<Contig>& contigs, int count) {
  if (!CanHold(count)) return false;
  try {
    contigs.resize(count);
  } catch (const std::exception&) {  // bad_alloc, length_error
    return false;
  }
  return true;
}

}  // namespace

int AceFile::Open(std::string path) {
  if (mStreamOpened) {
    std::cerr << "AceFile::Open: " << path << " not opened: this AceFile has already opened a file."
              << std::endl;
    return -1;
  }
  mStream.clear();
  mStream.open(path.c_str(), std::ios::in);
  if (mStream.fail()) {
    std::cerr << "Unable to open " << path << " as an ace file." << std::endl;
    return -1;
  }
  mStreamOpened = true;
  mInputEnded = false;

  // The first line is taken as the AS line, whatever it holds.
  std::string header;
  GetLine(mStream, header);
  int next = 0;
  const int contigs = std::max(0, GetNextInteger(header, 0, next));
  const int reads = std::max(0, GetNextInteger(header, next, next));
  if (!ResizeWithin(*this, contigs)) {
    std::cerr << "AceFile::Open: " << path << ": cannot hold the " << contigs
              << " contigs of its AS line." << std::endl;
    mStream.close();
    mInputEnded = true;
    return -1;
  }
  mNumContigs = contigs;
  mNumReads = reads;
  mNextContig = 0;
  return mNumReads;
}

int AceFile::ReadContigBatch() {
  if (!mStreamOpened || mInputEnded) return -1;
  long long total = 0;
  do {
    if (ParseContig(mStream, mLine, mNextContig)) ++mNextContig;
    if (mInputEnded) return -1;  // a contig beyond the AS count
    // A pass that found no contig counts the last one again, as the batch
    // rule has it; before the end of input that follows an unusable key.
    if (mNextContig > 0 && mNextContig <= size()) {
      total += (*this)[mNextContig - 1].mReads.size();
    }
  } while (mStream.good() && total <= kBatchReads);

  if (!mStream.good()) {
    mInputEnded = true;
    return -1;
  }
  return static_cast<int>(std::min<long long>(total, INT_MAX));
}

void AceFile::Close() {
  if (mStream.rdbuf()->is_open()) mStream.close();
  mInputEnded = true;
}
