// Appending reads at given columns, with or without rebuilding the base
// segments. The new reads enter neither the read-name index nor the
// template maps.
#include <algorithm>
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

// The placement and quality arrays of a contig as they stood before reads
// were appended, and its read count: each array's length, and the entries
// past the reads, which sizing the arrays to the reads would cut. Restore
// takes the appends back without allocating, as the arrays only shrink to
// where they were and regain their own entries within their room.
class AppendedReads {
 public:
  explicit AppendedReads(const Contig& contig)
      : mReads(contig.mReads.size()),
        mNumReads(contig.mNumReads),
        mQuality(contig.mReadQuality, mReads),
        mStarts(contig.mAlignStart, mReads),
        mFlags(contig.mComplement, mReads) {}

  void Restore(Contig& contig) noexcept {
    contig.mReads.resize(mReads);
    mQuality.Restore(contig.mReadQuality);
    mStarts.Restore(contig.mAlignStart);
    mFlags.Restore(contig.mComplement);
    contig.mNumReads = mNumReads;
  }

 private:
  template <class Array>
  class Kept {
   public:
    Kept(const Array& array, std::size_t reads)
        : mLength(array.size()),
          mSurplus(array.begin() + static_cast<std::ptrdiff_t>(std::min(reads, array.size())),
                   array.end()) {}
    void Restore(Array& array) noexcept {
      array.resize(std::min(mLength - mSurplus.size(), array.size()));
      for (auto& entry : mSurplus) array.push_back(std::move(entry));
    }

   private:
    std::size_t mLength;
    std::vector<typename Array::value_type> mSurplus;
  };

  std::size_t mReads;
  int mNumReads;
  Kept<SequenceQualityVector> mQuality;
  Kept<std::vector<int>> mStarts;
  Kept<std::vector<char>> mFlags;
};

// Appends the reads and rebuilds the base segments from them; out of memory,
// the reads are taken back out and the contig is as it was.
void AppendAndRebuild(Contig& contig, readarrays::ReadArraySet arrays,
                      std::vector<readarrays::ReadEntries> entries) {
  AppendedReads before(contig);
  Append(contig, arrays, std::move(entries));
  try {
    consensuscalling::RebuildBaseSegments(contig);
  } catch (...) {
    before.Restore(contig);
    throw;
  }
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
  AppendAndRebuild(contig, readarrays::kPlacement | readarrays::kReadQuality, std::move(entries));
}

void AppendAtStarts(Contig& contig, const SequenceVector& reads, const std::vector<int>& starts) {
  if (!Fits(starts.size(), reads.size(), true)) return;
  AppendAndRebuild(contig, readarrays::kPlacement, Placed(reads, starts, nullptr));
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
