// How long a new consensus an operation may build from its reads, and the
// one place where the columns of a new consensus are counted. A consensus of
// up to kAlwaysFits columns (some 80 MB of bases and qualities, whatever the
// file) always fits: copies of honest reads, split pieces and merges of real
// contigs stay far below it, wherever the reads came from. A longer one fits
// only when the input holds as much: the columns of the contigs given and the
// bases of their reads. A merge's offset is the caller's number, not input,
// and buys nothing; so one align start in a small file, or one offset, cannot
// ask for gigabytes of columns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "AceFile.h"

namespace consensusbound {

inline constexpr std::int64_t kAlwaysFits = std::int64_t{1} << 24;

// A read as a new consensus will lie over it: its align start as the
// operation stores it, before the consensus's own shift, and its padded
// length.
struct PlacedRead {
  int alignStart;
  std::int64_t length;
};

// The reads of `destination` once copies of `copies` (read indexes of
// `source`) are appended to it, as the copies leave them: a copy's align
// start moved by `startShift` and held to the int range, where the source
// has one. With copies, every read of the destination counts, one without an
// align start at the fill start; without, only its placed reads.
std::vector<PlacedRead> ReadsAfterCopies(const Contig& destination, const Contig& source,
                                         const std::vector<std::size_t>& copies,
                                         std::int64_t startShift);

// The placed reads of the contig, as they lie.
std::vector<PlacedRead> ReadsOf(const Contig& contig);

// How a new consensus lies over its reads.
enum class Layout {
  // The reads keep their align starts; the last column counts from 0, so the
  // consensus takes one column at least (a merge).
  kInPlace,
  // The smallest align start becomes 0, so that read's first base lies left
  // of column 0; the last column counts from 0 (a split's new contig).
  kFromSmallestStart,
  // As kFromSmallestStart, but reads that reach no column give no column
  // (the consensus for copied reads).
  kCopied,
};

struct NewConsensus {
  // Subtracted from every align start: the smallest of them, or 0 for
  // kInPlace and for no reads.
  int shift = 0;
  // From column 0 to the last column a read reaches (align start + length -
  // 2, the start shifted and held to the int range). 64-bit: reads at
  // opposite ends of the int range count in full.
  std::int64_t columns = 0;
};

NewConsensus Span(const std::vector<PlacedRead>& reads, Layout layout);

// The contig's consensus columns plus the bases of its reads.
std::int64_t HeldBy(const Contig& contig);

// Whether a consensus of `columns` columns may be built: up to kAlwaysFits
// always; beyond, when it is at most one column more than the input holds
// (`held`). When it may not, one line on standard error: "ERROR: ",
// operation, ": ", what, " would take ", columns, " columns, more than its
// input holds (", held, " columns and read bases); nothing was changed."
// The caller then changes nothing.
bool Fits(const char* operation, const std::string& what, std::int64_t columns, std::int64_t held);

}  // namespace consensusbound
