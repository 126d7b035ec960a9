// The columns of a new consensus, and the longest one an operation may build.
#include "ConsensusBound.h"

#include <algorithm>
#include <iostream>

#include "ReadArrays.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

namespace consensusbound {

// Lists the start and length of the destination's reads, then of each copied source read with its
// start moved by startShift. Without copies only the destination's placed reads are listed; with
// copies every read is, and a read lacking an align start takes kFillAlignStart.
std::vector<PlacedRead> ReadsAfterCopies(const Contig& destination, const Contig& source,
                                         const std::vector<std::size_t>& copies,
                                         std::int64_t startShift) {
  std::vector<PlacedRead> reads;
  const std::size_t own =
      copies.empty() ? static_cast<std::size_t>(readplacement::ReadsWithPlacement(destination))
                     : destination.mReads.size();
  reads.reserve(own + copies.size());
  const auto length = [](const Contig& contig, std::size_t r) {
    return static_cast<std::int64_t>(contig.mReads[r].size());
  };
  for (std::size_t r = 0; r < own; ++r) {
    const int start = r < destination.mAlignStart.size() ? destination.mAlignStart[r]
                                                         : readarrays::kFillAlignStart;
    reads.push_back({start, length(destination, r)});
  }
  for (const std::size_t r : copies) {
    const int start = r < source.mAlignStart.size()
                          ? SaturatedInt(std::int64_t{source.mAlignStart[r]} + startShift)
                          : readarrays::kFillAlignStart;
    reads.push_back({start, length(source, r)});
  }
  return reads;
}

std::vector<PlacedRead> ReadsOf(const Contig& contig) {
  return ReadsAfterCopies(contig, contig, {}, 0);
}

// Outside kInPlace, and when there are reads, the shift is the smallest align start. Example:
// reads (start 5, length 4) and (start 3, length 10) give shift 3, shifted starts 2 and 0, last
// columns 4 and 8, so 9 columns. With no reads, kCopied yields 0 columns and the other layouts
// yield 1.
NewConsensus Span(const std::vector<PlacedRead>& reads, Layout layout) {
  NewConsensus span;
  if (layout != Layout::kInPlace && !reads.empty())
    span.shift = std::min_element(reads.begin(), reads.end(), [](const auto& a, const auto& b) {
                   return a.alignStart < b.alignStart;
                 })->alignStart;
  // The last column, where a read of start s and length n ends: s + n - 2.
  std::int64_t last = layout == Layout::kCopied ? -1 : 0;
  for (const PlacedRead& read : reads) {
    const std::int64_t start = SaturatedInt(std::int64_t{read.alignStart} - span.shift);
    last = std::max(last, start + read.length - 2);
  }
  span.columns = last + 1;
  return span;
}

std::int64_t HeldBy(const Contig& contig) {
  // The consensus length plus every read's length, summed in 64 bits.
  std::int64_t held = static_cast<std::int64_t>(contig.Sequence::size());
  for (const Sequence& read : contig.mReads) held += static_cast<std::int64_t>(read.size());
  return held;
}

bool Fits(const char* operation, const std::string& what, std::int64_t columns, std::int64_t held) {
  // A build passes when its columns stay within kAlwaysFits or exceed the held total by at most
  // one; otherwise the error is printed and false is returned.
  if (columns <= kAlwaysFits || columns <= held + 1) return true;
  std::cerr << "ERROR: " << operation << ": " << what << " would take " << columns
            << " columns, more than its input holds (" << held
            << " columns and read bases); nothing was changed." << std::endl;
  return false;
}

}  // namespace consensusbound
