// Streaming ACE reader: Open reads the AS line and sizes the contig vector,
// ReadContigBatch parses the following contigs in portions of more than 249
// reads, Close closes the file. The contigs stay in the AceFile.
#include <algorithm>
#include <climits>
#include <iostream>

#include "AceFile.h"
#include "FileUtils.h"
#include "InputChecks.h"

namespace {

constexpr long long kBatchReads = 249;

// Says so when the file ended before the contigs of its AS line, or in a
// contig before the reads of its CO line, or when its reading stopped at an
// over-long line; the batch results stay as they are.
void ReportEarlyEnd(AceFile& ace) {
  const std::string name = inputchecks::InputName(ace.mStream);
  if (inputchecks::StoppedAtLongLine(ace.mStream))
    inputchecks::ReportLongLineStop("AceFile::ReadContigBatch: " + name);
  if (ace.mNextContig < ace.mNumContigs) {
    std::cerr << "INCONSISTENT ACE FILE: " << name
              << " ended early: Contigs seen = " << ace.mNextContig
              << " contigs reported=" << ace.mNumContigs << std::endl;
  }
  if (ace.mNextContig < 1 || ace.mNextContig > ace.size()) return;
  const Contig& last = ace[ace.mNextContig - 1];
  const long long seen = static_cast<long long>(last.mReads.size());
  if (seen < last.mNumReads) {
    std::cerr << "INCONSISTENT CONTIG READS: " << name << " ended early in " << last.mName
              << ": Reads seen=" << seen << "  reads reported=" << last.mNumReads << std::endl;
  }
}

// The batch loop of ReadContigBatch.
int ReadBatch(AceFile& ace) {
  long long total = 0;
  do {
    if (ace.ParseContig(ace.mStream, ace.mLine, ace.mNextContig)) ++ace.mNextContig;
    if (ace.mInputEnded) return -1;  // a contig beyond the AS count
    // A pass that found no contig counts the last one again, as the batch
    // rule has it; before the end of input that follows an unusable key.
    if (ace.mNextContig > 0 && ace.mNextContig <= ace.size()) {
      total += static_cast<long long>(ace[ace.mNextContig - 1].mReads.size());
    }
  } while (ace.mStream.good() && total <= kBatchReads);

  if (!ace.mStream.good()) {
    ace.mInputEnded = true;
    ReportEarlyEnd(ace);
    return -1;
  }
  return static_cast<int>(std::min<long long>(total, INT_MAX));
}

}  // namespace

int AceFile::Open(std::string path) {
  if (mStreamOpened) {
    std::cerr << "AceFile::Open: " << path << " not opened: this AceFile has already opened a file."
              << std::endl;
    return -1;
  }
  mStream.clear();
  if (!OpenAceInput(mStream, path)) return -1;
  mStreamOpened = true;
  mInputEnded = false;
  mInputLimit = MostTextBytes(path);

  const ASCounts counts = ReadASCounts(mStream);
  if (!HoldAnnouncedContigs(counts.contigs, false, "AceFile::Open: " + path)) {
    mStream.close();
    mInputEnded = true;
    return -1;
  }
  mNumContigs = counts.contigs;
  mNumReads = counts.reads;
  mNextContig = 0;
  return mNumReads;
}

int AceFile::ReadContigBatch() {
  if (!mStreamOpened || mInputEnded) return -1;
  try {
    return ReadBatch(*this);
  } catch (...) {
    // Out of memory, say, in the middle of a contig: reading on from there
    // would take the rest of that contig for a new one.
    mInputEnded = true;
    throw;
  }
}

void AceFile::Close() {
  if (mStream.rdbuf()->is_open()) mStream.close();
  mInputEnded = true;
}
