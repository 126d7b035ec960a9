// The BAC-trimmed, depadded consensus as one FASTA record.
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

#include "AceFile.h"

namespace {

constexpr int kBasesPerLine = 50;

}  // namespace

int Contig::PrintBACTrimmedContig(std::ostream& os, int minLength) const {
  const std::int64_t start = mBACTrimStart;
  const std::int64_t end = mBACTrimEnd;
  // The length test compares end - start, not the column count.
  if (end - start < minLength || start < 0) return 0;
  std::string text = ">" + mName + " " + mDescription + "\n";
  int bases = 0;
  // A trim end past the consensus stops at its last column.
  const std::int64_t last = std::min<std::int64_t>(end, size() - 1);
  for (std::int64_t p = start; p <= last; ++p) {
    const char base = (*this)[static_cast<std::size_t>(p)];
    if (base == '*') continue;
    text += base;
    if (++bases % kBasesPerLine == 0) text += '\n';
  }
  if (bases % kBasesPerLine != 0) text += '\n';
  os.write(text.data(), static_cast<std::streamsize>(text.size()));
  os.flush();
  return bases;
}
