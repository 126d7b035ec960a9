// The consensus and every read column by column, in blocks of mLineWidth
// columns, without or with quality values. Cells go out as they come, so no
// row is held whole, whatever the width; once the stream has failed the
// printout stops.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "BaseKinds.h"
#include "MissingReadEntries.h"
#include "ReadOffsets.h"
#include "StreamText.h"

using namespace outputdefaults;

namespace {

constexpr int kNameWidth = 16;
constexpr int kOffsetWidth = 7;

// Calls write(b) for the block starting at each column b: from `start`, one
// block at least, then while b is below the consensus length and at most
// `end` (the last column when negative). A width below 1 is taken as 1, or
// the blocks would never end.
template <class WriteBlock>
void ForEachBlock(const Contig& contig, const StreamText& text, int start, int end,
                  WriteBlock write) {
  const std::int64_t last = end < 0 ? contig.size() - 1 : end;
  const std::int64_t width = std::max(contig.mLineWidth, 1);
  std::int64_t b = start;
  do {
    write(b, width);
    b += width;
  } while (b < contig.size() && b <= last && text.Good());
}

// Blanks that fill `used` columns up to `width`; none when they are full.
std::size_t Padding(std::size_t width, std::size_t used) { return used < width ? width - used : 0; }

// The name in 16 columns (longer names are not cut), the number
// right-aligned in 7, a blank.
void WriteRowStart(StreamText& text, const std::string& name, std::int64_t number) {
  text << name;
  text.Repeat(' ', Padding(kNameWidth, name.size()));
  const std::string digits = std::to_string(number);
  text.Repeat(' ', Padding(kOffsetWidth, digits.size()));
  text << digits << ' ';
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

// The cells of a row, gathered a few hundred at a time in a fixed buffer and
// handed on piece by piece: a row is never held whole, and a character costs
// a store rather than a call.
class CellPiece {
 public:
  static constexpr std::int64_t kCells = 256;

  void Put(char c) { mChars[mUsed++] = c; }
  void Put(const char* text) {
    while (*text != '\0') Put(*text++);
  }
  // A value as "%d" writes it; returns its characters.
  std::size_t Put(int value) {
    const auto result = std::to_chars(mChars + mUsed, mChars + sizeof mChars, value);
    const std::size_t digits = static_cast<std::size_t>(result.ptr - (mChars + mUsed));
    mUsed += digits;
    return digits;
  }
  void Blanks(std::size_t count) {
    for (; count > 0; --count) Put(' ');
  }
  // Hands the piece on and starts afresh.
  void MoveTo(StreamText& text) {
    text << std::string_view(mChars, mUsed);
    mUsed = 0;
  }

 private:
  // The longest cell: a quality value of 11 characters between blanks.
  static constexpr std::size_t kLongestCell = 13;
  char mChars[kCells * kLongestCell];
  std::size_t mUsed = 0;
};

// The cells of columns b..b+width-1, cellOf(piece, i) each, then the line
// end. The cells of a failed stream are not worked out.
template <class CellOf>
void WriteCells(StreamText& text, std::int64_t b, std::int64_t width, CellOf cellOf) {
  CellPiece piece;
  for (std::int64_t i = b, end = b + width; i < end && text.Good();) {
    for (const std::int64_t pieceEnd = std::min(end, i + CellPiece::kCells); i < pieceEnd; ++i)
      cellOf(piece, i);
    piece.MoveTo(text);
  }
  text << '\n';
}

// A row of the block at column b: the name and number, then cellAt(i) for
// each column i; with `spaced`, each cell between two blanks, so that it lines
// up with the three-column quality values.
template <class CellAt>
void WriteCellRow(StreamText& text, const std::string& name, std::int64_t number, std::int64_t b,
                  std::int64_t width, bool spaced, CellAt cellAt) {
  WriteRowStart(text, name, number);
  WriteCells(text, b, width, [&](CellPiece& piece, std::int64_t i) {
    if (spaced) piece.Put(' ');
    piece.Put(cellAt(i));
    if (spaced) piece.Put(' ');
  });
}

void WriteConsensusRow(StreamText& text, const Contig& contig, std::int64_t b, std::int64_t width,
                       bool spaced) {
  WriteCellRow(text, contig.mName, b, b, width, spaced,
               [&contig](std::int64_t i) { return ConsensusCell(contig, i); });
}

void WriteReadRow(StreamText& text, const PlacedRead& read, std::int64_t b, std::int64_t width,
                  bool spaced) {
  WriteCellRow(text, read.bases.mName, b - read.shift, b, width, spaced,
               [&read](std::int64_t i) { return ReadCell(read, i - read.shift); });
}

// The consensus values, left-aligned in three columns; a longer value is not
// cut.
void WriteConsensusQualityRow(StreamText& text, const Contig& contig, std::int64_t b,
                              std::int64_t width) {
  WriteRowStart(text, "", b);
  WriteCells(text, b, width, [&](CellPiece& piece, std::int64_t i) {
    const std::size_t column = static_cast<std::size_t>(i);
    if (!ShowsConsensus(contig, i)) {
      piece.Put(HiddenConsensusCell(contig, i));
      piece.Put("  ");
    } else if (column < contig.mConsensusQuality.size()) {
      piece.Blanks(Padding(3, piece.Put(contig.mConsensusQuality[column])));
    } else {
      piece.Put("   ");  // no value: a consensus ending in pads has none
    }
  });
}

// The values of read r under its bases, blank where it has none; one blank
// before a value of one digit.
void WriteReadQualityRow(StreamText& text, const Contig& contig, std::size_t r,
                         const PlacedRead& read, std::int64_t b, std::int64_t width) {
  text.Repeat(' ', kNameWidth + kOffsetWidth + 1);
  const SequenceQuality* quality =
      Has(contig, r, readarrays::kReadQuality) ? &contig.mReadQuality[r] : nullptr;
  WriteCells(text, b, width, [&](CellPiece& piece, std::int64_t i) {
    const std::int64_t k = i - read.shift;
    if (quality == nullptr || k < 0 || k >= static_cast<std::int64_t>(quality->size())) {
      piece.Put("   ");
      return;
    }
    const int value = (*quality)[static_cast<std::size_t>(k)];
    if (value <= 9) piece.Put(' ');
    piece.Put(value);
    piece.Put(' ');
  });
}

void WriteBlock(StreamText& text, const Contig& contig, std::int64_t b, std::int64_t width) {
  WriteConsensusRow(text, contig, b, width, false);
  for (std::size_t r = 0; r < contig.mReads.size() && text.Good(); ++r)
    WriteReadRow(text, Place(contig, r), b, width, false);
  text << '\n';
}

void WriteBlockWithQuality(StreamText& text, const Contig& contig, std::int64_t b,
                           std::int64_t width) {
  WriteConsensusRow(text, contig, b, width, true);
  WriteConsensusQualityRow(text, contig, b, width);
  text << '\n';
  for (std::size_t r = 0; r < contig.mReads.size() && text.Good(); ++r) {
    const PlacedRead read = Place(contig, r);
    WriteReadRow(text, read, b, width, true);
    WriteReadQualityRow(text, contig, r, read, b, width);
  }
  text << "\n\n";
}

}  // namespace

void Contig::PrintAlignment(std::ostream& os, int start, int end) const {
  RunGuarded("PrintAlignment", [&] {
    StreamText text(os);
    ForEachBlock(*this, text, start, end,
                 [&](std::int64_t b, std::int64_t width) { WriteBlock(text, *this, b, width); });
    text.Finish();
  });
}

void Contig::PrintAlignmentWithQuality(std::ostream& os, int start, int end) const {
  RunGuarded("PrintAlignmentWithQuality", [&] {
    StreamText text(os);
    ForEachBlock(*this, text, start, end, [&](std::int64_t b, std::int64_t width) {
      WriteBlockWithQuality(text, *this, b, width);
    });
    text.Finish();
  });
}
