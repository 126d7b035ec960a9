// The consensus and every read column by column, in blocks of mLineWidth
// columns, without or with quality values.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "AceFile.h"
#include "BaseKinds.h"
#include "CLibraryAdditions.h"
#include "MissingReadEntries.h"
#include "PrintUtils.h"
#include "ReadOffsets.h"

using namespace outputdefaults;

namespace {

constexpr int kNameWidth = 16;
constexpr int kOffsetWidth = 7;

// Calls write(b) for the block starting at each column b: from `start`, one
// block at least, then while b is below the consensus length and at most
// `end` (the last column when negative). A width below 1 is taken as 1, or
// the blocks would never end.
template <class WriteBlock>
void ForEachBlock(const Contig& contig, int start, int end, WriteBlock write) {
  const std::int64_t last = end < 0 ? contig.size() - 1 : end;
  const std::int64_t width = std::max(contig.mLineWidth, 1);
  std::int64_t b = start;
  do {
    write(b, width);
    b += width;
  } while (b < contig.size() && b <= last);
}

// The name in 16 columns, the number right-aligned in 7, a blank.
void WriteRowStart(std::ostream& os, const std::string& name, std::int64_t number) {
  PrintSpacePaddedString(os, kNameWidth, name);
  const std::string digits = std::to_string(number);
  os << std::string(digits.size() < kOffsetWidth ? kOffsetWidth - digits.size() : 0, ' ') << digits
     << ' ';
}

void WriteRow(std::ostream& os, const std::string& cells) {
  os.write(cells.data(), static_cast<std::streamsize>(cells.size()));
  os << '\n';
}

// Consensus column i is shown inside the contig trim; a trim reaching past
// the consensus shows the cells of columns outside the trim there.
bool ShowsConsensus(const Contig& contig, std::int64_t i) {
  return contig.mTrimStart <= i && i <= contig.mTrimEnd && i >= 0 && i < contig.size();
}

// The cell of a column whose consensus is not shown.
char HiddenConsensusCell(const Contig& contig, std::int64_t i) {
  return i > contig.size() ? '.' : '-';
}

char ConsensusCell(const Contig& contig, std::int64_t i) {
  return ShowsConsensus(contig, i) ? contig[static_cast<std::size_t>(i)]
                                   : HiddenConsensusCell(contig, i);
}

struct PlacedRead {
  const Sequence& bases;
  std::int64_t shift;  // column of offset 0
  readplacement::OffsetRange trim;
};

PlacedRead Place(const Contig& contig, std::size_t r) {
  return {contig.mReads[r], static_cast<std::int64_t>(AlignStartOf(contig, r)) - 1,
          readplacement::TrimmedOffsets(contig, static_cast<int>(r))};
}

// What a read shows at offset k: '.' off the read, its character inside
// its trim, '%' for a masked base and '-' for any other base outside it.
char ReadCell(const PlacedRead& read, std::int64_t k) {
  if (k < 0 || k >= static_cast<std::int64_t>(read.bases.size())) return '.';
  const char base = read.bases[static_cast<std::size_t>(k)];
  if (k >= read.trim.first && k < read.trim.last) return base;
  return basekinds::IsMasked(base) ? '%' : '-';
}

void AppendQualityCell(std::string& cells, int value) {
  if (value <= 9) cells += ' ';
  cells += itoa(value);
  cells += ' ';
}

// A row of the block at column b: the name and number, then cellAt(i) for
// each column i; with `spaced`, each cell between two blanks, so that it lines
// up with the three-column quality values.
template <class CellAt>
void WriteCellRow(std::ostream& os, const std::string& name, std::int64_t number, std::int64_t b,
                  std::int64_t width, bool spaced, CellAt cellAt) {
  std::string cells;
  WriteRowStart(os, name, number);
  for (std::int64_t i = b; i < b + width; ++i) {
    if (spaced) cells += ' ';
    cells += cellAt(i);
    if (spaced) cells += ' ';
  }
  WriteRow(os, cells);
}

void WriteConsensusRow(std::ostream& os, const Contig& contig, std::int64_t b, std::int64_t width,
                       bool spaced) {
  WriteCellRow(os, contig.mName, b, b, width, spaced,
               [&contig](std::int64_t i) { return ConsensusCell(contig, i); });
}

void WriteReadRow(std::ostream& os, const PlacedRead& read, std::int64_t b, std::int64_t width,
                  bool spaced) {
  WriteCellRow(os, read.bases.mName, b - read.shift, b, width, spaced,
               [&read](std::int64_t i) { return ReadCell(read, i - read.shift); });
}

// The consensus values, left-aligned in three columns; a longer value is not
// cut.
void WriteConsensusQualityRow(std::ostream& os, const Contig& contig, std::int64_t b,
                              std::int64_t width) {
  std::string cells;
  WriteRowStart(os, "", b);
  for (std::int64_t i = b; i < b + width; ++i) {
    const std::size_t column = static_cast<std::size_t>(i);
    if (!ShowsConsensus(contig, i)) {
      cells += HiddenConsensusCell(contig, i);
      cells += "  ";
    } else if (column < contig.mConsensusQuality.size()) {
      const std::string value = itoa(contig.mConsensusQuality[column]);
      cells += value;
      cells.append(value.size() < 3 ? 3 - value.size() : 0, ' ');
    } else {
      cells += "   ";  // no value: a consensus ending in pads has none
    }
  }
  WriteRow(os, cells);
}

// The values of read r under its bases, blank where it has none.
void WriteReadQualityRow(std::ostream& os, const Contig& contig, std::size_t r,
                         const PlacedRead& read, std::int64_t b, std::int64_t width) {
  std::string cells(kNameWidth + kOffsetWidth + 1, ' ');
  const SequenceQuality* quality =
      Has(contig, r, readarrays::kReadQuality) ? &contig.mReadQuality[r] : nullptr;
  for (std::int64_t i = b; i < b + width; ++i) {
    const std::int64_t k = i - read.shift;
    if (quality != nullptr && k >= 0 && k < static_cast<std::int64_t>(quality->size()))
      AppendQualityCell(cells, (*quality)[static_cast<std::size_t>(k)]);
    else
      cells += "   ";
  }
  WriteRow(os, cells);
}

}  // namespace

void Contig::PrintAlignment(std::ostream& os, int start, int end) const {
  ForEachBlock(*this, start, end, [&](std::int64_t b, std::int64_t width) {
    WriteConsensusRow(os, *this, b, width, false);
    for (std::size_t r = 0; r < mReads.size(); ++r)
      WriteReadRow(os, Place(*this, r), b, width, false);
    os << '\n';
  });
  os.flush();
}

void Contig::PrintAlignmentWithQuality(std::ostream& os, int start, int end) const {
  ForEachBlock(*this, start, end, [&](std::int64_t b, std::int64_t width) {
    WriteConsensusRow(os, *this, b, width, true);
    WriteConsensusQualityRow(os, *this, b, width);
    os << '\n';
    for (std::size_t r = 0; r < mReads.size(); ++r) {
      const PlacedRead read = Place(*this, r);
      WriteReadRow(os, read, b, width, true);
      WriteReadQualityRow(os, *this, r, read, b, width);
    }
    os << "\n\n";
  });
  os.flush();
}
