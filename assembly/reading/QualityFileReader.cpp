// Reader of per-read quality files: a ">" header line naming the read, then
// lines of whitespace-separated integers, one per unpadded base.
//
// Every line passes through the shared buffer `readbuf` and is converted
// there in one pass, and one record serves for a whole file, so reading
// allocates nothing per value. Between two calls of GetNextQuality the buffer
// keeps the header line of the next record; a '^' in its first character
// means none is held.
#include <string>
#include <vector>

#include "AceFile.h"
#include "CLibraryAdditions.h"
#include "InputChecks.h"
#include "IntegerFields.h"
#include "LineEnds.h"
#include "ParseUtils.h"
#include "QualityRecordCache.h"
#include "QualitySteps.h"
#include "ReadRecordAttaching.h"
#include "ReaderGuard.h"
#include "ReadingSteps.h"

namespace {

// Appends one value per field of the NUL-terminated line. Values gather in a
// local block so that the loop does not go through the vector for each of
// them.
void AppendLineValues(const char* line, std::vector<int>& values) {
  constexpr int kBlockSize = 256;
  int block[kBlockSize];
  int held = 0;
  integerfields::ForEachFieldValue(line, [&](int value) {
    if (held == kBlockSize) {
      values.insert(values.end(), block, block + held);
      held = 0;
    }
    block[held++] = value;
  });
  values.insert(values.end(), block, block + held);
}

// Name: the first word at or after the header's second character.
// Description: the rest of the line behind the one whitespace character
// that ends the name.
void TakeHeader(const char* line, SequenceQuality& quality) {
  const std::string header(line);
  int next = -1;
  quality.mName = GetNextWSDelimitedString(header, 1, next);
  if (next >= 0 && next < static_cast<int>(header.size()))
    quality.mDescription.assign(header, static_cast<std::size_t>(next));
}

}  // namespace

bool acereading::GetNextQuality(std::istream& is, SequenceQuality& quality) {
  quality.clear();  // keeps the capacity for the next record
  quality.mName.clear();
  quality.mDescription.clear();

  // No header held yet: the first line of the input, a byte-order mark in
  // front of it dropped.
  if (readbuf[0] == '^') ReadFirstLineIntoBuffer(is);
  TakeHeader(readbuf, quality);

  while (true) {
    ReadLineIntoBuffer(is);
    if (readbuf[0] == '>') break;  // the next record's header stays in readbuf
    AppendLineValues(readbuf, quality);
    // End of input, an over-long line or a read error ends the record.
    if (!is.good()) break;
  }
  return !quality.empty();
}

namespace {

// Hands each record of the file that holds values to `take`, in file order,
// until after a record the stream has ended or failed. A record without
// values is passed over. A reading that stopped at an over-long line is
// reported as `operation` on the file.
template <typename Take>
void ForEachRecordWithValues(std::istream& is, const char* operation, Take take) {
  readbuf[0] = '^';
  SequenceQuality record;
  do {
    if (acereading::GetNextQuality(is, record)) take(record);
  } while (!is.eof() && !is.fail());
  if (inputchecks::StoppedAtLongLine(is)) {
    const std::string name = inputchecks::InputName(is);
    inputchecks::ReportLongLineStop(name.empty() ? operation : operation + (": " + name));
  }
}

}  // namespace

void acereading::GetReadsQuality(AceFile& ace, std::istream& is) {
  qualities::SizeReadQualities(ace, 0, ace.size());
  ReadRecordAttaching attaching(ace);
  ForEachRecordWithValues(
      is, "AceFile::GetReadsQuality",
      [&attaching](const SequenceQuality& record) { attaching.Attach(record); });
}

void CacheReadsQuality(std::istream& is, QualityRecordCache& cache) {
  ForEachRecordWithValues(is, "AceFile::CacheReadsQuality",
                          [&cache](const SequenceQuality& record) { cache.Keep(record); });
}

// Abandoned, a reader marks the assembly inconsistent; the record is then
// left empty, and the reads keep the records attached until then.
bool AceFile::GetNextQuality(std::istream& is, SequenceQuality& quality) {
  bool filled = false;
  if (!RunReader(*this, "AceFile::GetNextQuality",
                 [&] { filled = acereading::GetNextQuality(is, quality); })) {
    quality.clear();
    quality.mName.clear();
    quality.mDescription.clear();
  }
  return filled;
}

void AceFile::GetReadsQuality(std::istream& is) {
  RunReader(*this, "AceFile::GetReadsQuality", [&] { acereading::GetReadsQuality(*this, is); });
}
