// Streaming ACE reader: Open reads the AS line and prepares the contig
// slots, ReadContigBatch parses the following contigs in portions of more
// than 249 reads, Close closes the file. The contigs stay in the AceFile.
#include <algorithm>
#include <climits>
#include <iostream>
#include <optional>

#include "AceReading.h"
#include "InputChecks.h"
#include "ReaderGuard.h"
#include "ReadingSteps.h"

namespace {

constexpr long long kBatchReads = 249;

// Says so when the file ended before the contigs of its AS line, or in a
// contig before the reads of its CO line, or when its reading stopped at an
// over-long line, and marks the assembly inconsistent then, as when damaged
// data ended it (which the stream has reported); the batch results stay as
// they are.
void ReportEarlyEnd(AceFile& ace) {
  const std::string name = inputchecks::InputName(ace.mStream);
  if (inputchecks::EndedInFailure(ace.mStream)) {
    inputchecks::ReportFailedEnd(ace.mStream, "AceFile::ReadContigBatch: " + name);
    ace.mConsistent = false;
  }
  if (ace.mNextContig < ace.mNumContigs) {
    std::cerr << "INCONSISTENT ACE FILE: " << name
              << " ended early: Contigs seen = " << ace.mNextContig
              << " contigs reported=" << ace.mNumContigs << std::endl;
    ace.mConsistent = false;
  }
  if (ace.mNextContig < 1 || ace.mNextContig > ace.size()) return;
  const Contig& last = ace[ace.mNextContig - 1];
  const long long seen = static_cast<long long>(last.mReads.size());
  if (seen < last.mNumReads) {
    std::cerr << "INCONSISTENT CONTIG READS: " << name << " ended early in " << last.mName
              << ": Reads seen=" << seen << "  reads reported=" << last.mNumReads << std::endl;
    ace.mConsistent = false;
  }
}

struct Batch {
  int result = -1;
  bool readingEnded = false;  // the end was reported, or a contig beyond the AS count met
};

// The batch loop of ReadContigBatch.
Batch ReadBatch(AceFile& ace) {
  long long total = 0;
  do {
    switch (acereading::ParseContig(ace, ace.mStream, ace.mLine, ace.mNextContig)) {
      case acereading::ContigOutcome::kBeyondASCount:
        ace.mConsistent = false;  // more contigs than the AS line announced
        return {-1, true};
      case acereading::ContigOutcome::kStored:
        ++ace.mNextContig;
        break;
      case acereading::ContigOutcome::kNoContig:
        break;
    }
    // A pass that found no contig counts the last one again, as the batch
    // rule has it; before the end of input that follows an unusable key.
    if (ace.mNextContig > 0 && ace.mNextContig <= ace.size()) {
      total += static_cast<long long>(ace[ace.mNextContig - 1].mReads.size());
    }
  } while (ace.mStream.good() && total <= kBatchReads);

  if (!ace.mStream.good()) {
    ReportEarlyEnd(ace);
    return {-1, true};
  }
  return {static_cast<int>(std::min<long long>(total, INT_MAX)), false};
}

}  // namespace

int AceFile::OpenStream(const std::string& path) {
  if (mStreaming.opened) {
    std::cerr << "AceFile::Open: " << path << " not opened: this AceFile has already opened a file."
              << std::endl;
    return -1;
  }
  mStream.clear();
  mConsistent = false;  // until the AS line is taken
  if (!acereading::OpenAceInput(mStream, path)) return -1;
  mStreaming.opened = true;
  mStreaming.ended = false;

  const std::uint64_t inputLimit = inputchecks::InputTextLimit(mStream);
  const std::string reader = "AceFile::Open: " + path;
  const std::optional<acereading::ASCounts> counts = acereading::ReadASCounts(mStream, reader);
  if (!counts) {
    // Not an ACE file: refused as a file that cannot be opened is, so the
    // AceFile may open another.
    mStream.close();
    mStreaming.opened = false;
    return -1;
  }
  if (!acereading::HoldAnnouncedContigs(*this, counts->contigs, false, reader, inputLimit)) {
    mStream.close();
    mStreaming.ended = true;
    return -1;
  }
  mNumContigs = counts->contigs;
  mNumReads = counts->reads;
  mNextContig = 0;
  mConsistent = true;
  return mNumReads;
}

int AceFile::ReadStreamBatch() {
  if (!mStreaming.opened || mStreaming.ended) return -1;
  const Batch batch = ReadBatch(*this);
  mStreaming.ended = batch.readingEnded;
  return batch.result;
}

int acereading::StreamingReader::Open(AceFile& ace, const std::string& path) {
  try {
    return ace.OpenStream(path);
  } catch (...) {
    // Out of memory, say, before the slots were built: no batch may read on.
    ace.mStreaming.ended = true;
    ace.mConsistent = false;
    if (ace.mStream.rdbuf()->is_open()) ace.mStream.close();
    throw;
  }
}

int acereading::StreamingReader::ReadContigBatch(AceFile& ace) {
  try {
    return ace.ReadStreamBatch();
  } catch (...) {
    // Out of memory, say, in the middle of a contig: reading on from there
    // would take the rest of that contig for a new one.
    ace.mStreaming.ended = true;
    ace.mConsistent = false;
    throw;
  }
}

int AceFile::Open(std::string path) {
  int result = -1;
  RunReader(*this, "AceFile::Open",
            [&] { result = acereading::StreamingReader::Open(*this, path); });
  return result;
}

int AceFile::ReadContigBatch() {
  int result = -1;
  RunReader(*this, "AceFile::ReadContigBatch",
            [&] { result = acereading::StreamingReader::ReadContigBatch(*this); });
  return result;
}

void acereading::StreamingReader::Close(AceFile& ace) {
  ace.mStreaming.ended = true;
  if (ace.mStream.rdbuf()->is_open()) ace.mStream.close();
}

void AceFile::Close() {
  RunGuarded("AceFile::Close", [this] { acereading::StreamingReader::Close(*this); });
}
