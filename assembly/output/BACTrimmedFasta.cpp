// The BAC-trimmed, depadded consensus as one FASTA record, made whole before
// it is written: a record abandoned for want of memory writes nothing.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "AbandonedOperation.h"
#include "AceFile.h"

namespace {

constexpr int kBasesPerLine = 50;

// The record of columns start..end; the number of bases it holds.
int FastaRecord(const Contig& contig, std::int64_t start, std::int64_t end, std::string& text) {
  text = ">" + contig.mName + " " + contig.mDescription + "\n";
  int bases = 0;
  // A trim end past the consensus stops at its last column.
  const std::int64_t last = std::min<std::int64_t>(end, contig.size() - 1);
  for (std::int64_t p = start; p <= last; ++p) {
    const char base = contig[static_cast<std::size_t>(p)];
    if (base == '*') continue;
    text += base;
    if (++bases % kBasesPerLine == 0) text += '\n';
  }
  if (bases % kBasesPerLine != 0) text += '\n';
  return bases;
}

}  // namespace

// Abandoned, it writes nothing and returns 0, as for a trim too short.
int Contig::PrintBACTrimmedContig(std::ostream& os, int minLength) const {
  const std::int64_t start = mBACTrimStart;
  const std::int64_t end = mBACTrimEnd;
  // The length test compares end - start, not the column count.
  if (end - start < minLength || start < 0) return 0;
  int written = 0;
  RunGuarded("PrintBACTrimmedContig", [&] {
    std::string text;
    const int bases = FastaRecord(*this, start, end, text);
    os.write(text.data(), static_cast<std::streamsize>(text.size()));
    os.flush();
    written = bases;
  });
  return written;
}
