// Appending reads at given columns, with or without rebuilding the base
// segments. The new reads enter neither the read-name index nor the
// template maps.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ConsensusCalling.h"
#include "ReadArrays.h"
#include "ReadCopy.h"
#include "SaturatedInt.h"

namespace {

// A list that does not hold the entries the reads need: the error line, with
// the size of that list, and the contig is left as it was.
bool Fits(std::size_t listSize, std::size_t reads, bool exact) {
  const bool fit = exact ? listSize == reads && listSize > 0 : listSize >= reads;
  if (!fit)
    std::cerr << "AddReads ERROR: offset.size=" << listSize << " Reads.size=" << reads << std::endl;
  return fit;
}

// The entries are all made before the first append, so that lists which are
// the contig's own arrays are read as they were. The arrays the reads extend
// are first brought to one entry per read, as they would be with no read given.
// Room is made first, so that an append out of memory adds no read at all.
void Append(Contig& contig, readarrays::ReadArraySet arrays,
            std::vector<readarrays::ReadEntries> entries) {
  editing::ReserveAppends(contig, arrays, entries.size());
  readarrays::SizeToReads(contig, arrays);
  for (readarrays::ReadEntries& read : entries) readarrays::AppendRead(contig, std::move(read));
  contig.mNumReads = static_cast<int>(contig.mReads.size());
}

std::vector<readarrays::ReadEntries> Placed(const SequenceVector& reads,
                                            const std::vector<int>& starts,
                                            const std::vector<char>* flags) {
  std::vector<readarrays::ReadEntries> entries;
  entries.reserve(reads.size());
  for (std::size_t j = 0; j < reads.size(); ++j)
    entries.emplace_back(reads[j], starts[j], flags != nullptr ? (*flags)[j] : 'U');
  return entries;
}

void AppendWithQualities(Contig& contig, const SequenceVector& reads,
                         const SequenceQualityVector& quals, const std::vector<int>& offsets) {
  // Fewer offsets or qualities than reads would be read past their end.
  if (!Fits(offsets.size(), reads.size(), false) || !Fits(quals.size(), reads.size(), false))
    return;
  std::vector<readarrays::ReadEntries> entries;
  entries.reserve(reads.size());
  for (std::size_t j = 0; j < reads.size(); ++j) {
    // An offset is the 0-based column of the read's first base.
    entries.emplace_back(reads[j], SaturatedInt(static_cast<std::int64_t>(offsets[j]) + 1), 'U');
    entries.back().quality = quals[j];
  }
  Append(contig, readarrays::kPlacement | readarrays::kReadQuality, std::move(entries));
  consensuscalling::RebuildBaseSegments(contig);
}

void AppendAtStarts(Contig& contig, const SequenceVector& reads, const std::vector<int>& starts) {
  if (!Fits(starts.size(), reads.size(), true)) return;
  Append(contig, readarrays::kPlacement, Placed(reads, starts, nullptr));
  consensuscalling::RebuildBaseSegments(contig);
}

void AppendFlagged(Contig& contig, const SequenceVector& reads, const std::vector<int>& starts,
                   const std::vector<char>& flags) {
  if (!Fits(starts.size(), reads.size(), true) || !Fits(flags.size(), reads.size(), false)) return;
  Append(contig, readarrays::kPlacement, Placed(reads, starts, &flags));
  contig.mNumBaseSeqs = static_cast<int>(contig.mBaseSegments.size());
}

void AppendUnflagged(Contig& contig, const SequenceVector& reads, const std::vector<int>& starts) {
  if (!Fits(starts.size(), reads.size(), true)) return;
  Append(contig, readarrays::kPlacement, Placed(reads, starts, nullptr));
  contig.mNumBaseSeqs = static_cast<int>(contig.mBaseSegments.size());
}

}  // namespace

void Contig::AddReads(SequenceVector& reads, SequenceQualityVector& quals,
                      std::vector<int>& offsets) {
  RunGuarded("AddReads", [&] { AppendWithQualities(*this, reads, quals, offsets); });
}

void Contig::AddReads(SequenceVector& reads, std::vector<int>& starts) {
  RunGuarded("AddReads", [&] { AppendAtStarts(*this, reads, starts); });
}

void Contig::AddReadsNoBS(SequenceVector& reads, std::vector<int>& starts,
                          std::vector<char>& flags) {
  RunGuarded("AddReadsNoBS", [&] { AppendFlagged(*this, reads, starts, flags); });
}

void Contig::AddReadsNoBS(SequenceVector& reads, std::vector<int>& starts) {
  RunGuarded("AddReadsNoBS", [&] { AppendUnflagged(*this, reads, starts); });
}
