// Member-by-member comparison of two contigs, hashed containers included in
// their bucket counts and iteration order, for tests and fuzzers that prove
// two ways of editing end in the same state. Header-only and free of any test
// framework, so the fuzz targets can use it too.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"

namespace contigcompare {

namespace detail {

template <class Map>
std::string MapDifference(const char* member, const Map& a, const Map& b) {
  std::ostringstream out;
  if (a.bucket_count() != b.bucket_count()) {
    out << member << ": " << a.bucket_count() << " buckets against " << b.bucket_count();
    return out.str();
  }
  auto i = a.begin();
  auto j = b.begin();
  for (std::size_t n = 0;; ++i, ++j, ++n) {
    const bool endA = i == a.end();
    const bool endB = j == b.end();
    if (endA || endB) {
      if (endA != endB) out << member << ": one ends at entry " << n;
      return out.str();
    }
    if (!(*i == *j)) {
      out << member << ": entry " << n << " differs";
      return out.str();
    }
  }
}

inline bool SameSequence(const Sequence& a, const Sequence& b) {
  return static_cast<const std::vector<char>&>(a) == b && a.mName == b.mName &&
         a.mDescription == b.mDescription && a.mPadded2Depadded == b.mPadded2Depadded &&
         a.mDepadded2Padded == b.mDepadded2Padded;
}

inline bool SameQuality(const SequenceQuality& a, const SequenceQuality& b) {
  return static_cast<const std::vector<int>&>(a) == b && a.mName == b.mName &&
         a.mDescription == b.mDescription;
}

inline bool SameRecord(const TemplateInfo& a, const TemplateInfo& b) {
  return a.mName == b.mName && a.mSpan == b.mSpan && a.mInsertSize == b.mInsertSize &&
         a.mProperPair == b.mProperPair && a.mPaired == b.mPaired && a.mRead1Name == b.mRead1Name &&
         a.mRead1Direction == b.mRead1Direction && a.mRead1Complement == b.mRead1Complement &&
         a.mRead1Length == b.mRead1Length && a.mRead1Start == b.mRead1Start &&
         a.mRead2Name == b.mRead2Name && a.mRead2Direction == b.mRead2Direction &&
         a.mRead2Complement == b.mRead2Complement && a.mRead2Length == b.mRead2Length &&
         a.mRead2Start == b.mRead2Start;
}

inline bool SameSegment(const BaseSegment& a, const BaseSegment& b) {
  return a.mStart == b.mStart && a.mEnd == b.mEnd && a.mReadName == b.mReadName;
}

template <class T, class Same>
bool SameList(const std::vector<T>& a, const std::vector<T>& b, Same same) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return false;
  return true;
}

}  // namespace detail

// The first member in which the two contigs differ, as text; empty when every
// member is equal.
inline std::string FirstDifference(const Contig& a, const Contig& b) {
  using namespace detail;
  std::vector<std::string> found;
  auto check = [&found](bool same, const char* member) {
    if (!same && found.empty()) found.emplace_back(member);
  };
  check(SameSequence(a, b), "consensus");
  check(a.mLineWidth == b.mLineWidth, "mLineWidth");
  check(a.mNumPaddedBases == b.mNumPaddedBases, "mNumPaddedBases");
  check(a.mNumReads == b.mNumReads, "mNumReads");
  check(a.mNumBaseSeqs == b.mNumBaseSeqs, "mNumBaseSeqs");
  if (!found.empty()) return found.front();
  for (const std::string& map :
       {MapDifference("mTemplateReads", a.mTemplateReads, b.mTemplateReads),
        MapDifference("mReadTemplate", a.mReadTemplate, b.mReadTemplate),
        MapDifference("mReadDirection", a.mReadDirection, b.mReadDirection),
        MapDifference("mReadIdxMap", a.mReadIdxMap, b.mReadIdxMap)})
    if (!map.empty()) return map;
  check(SameQuality(a.mConsensusQuality, b.mConsensusQuality), "mConsensusQuality");
  check(SameList(a.mReads, b.mReads, SameSequence), "mReads");
  check(SameList(a.mReadQuality, b.mReadQuality, SameQuality), "mReadQuality");
  check(SameList(a.mTemplateInfo, b.mTemplateInfo, SameRecord), "mTemplateInfo");
  check(a.mAlignStart == b.mAlignStart, "mAlignStart");
  check(a.mComplement == b.mComplement, "mComplement");
  check(a.mReadTrimStart == b.mReadTrimStart, "mReadTrimStart");
  check(a.mReadTrimEnd == b.mReadTrimEnd, "mReadTrimEnd");
  check(SameList(a.mBaseSegments, b.mBaseSegments, SameSegment), "mBaseSegments");
  check(a.mQALines == b.mQALines, "mQALines");
  check(a.mTrimStart == b.mTrimStart && a.mTrimEnd == b.mTrimEnd, "mTrimStart/mTrimEnd");
  check(a.mBACStart == b.mBACStart && a.mBACEnd == b.mBACEnd, "mBACStart/mBACEnd");
  check(a.mBACTrimStart == b.mBACTrimStart && a.mBACTrimEnd == b.mBACTrimEnd,
        "mBACTrimStart/mBACTrimEnd");
  check(a.mMinAlignStart == b.mMinAlignStart && a.mMaxAlignStart == b.mMaxAlignStart,
        "mMinAlignStart/mMaxAlignStart");
  return found.empty() ? std::string() : found.front();
}

}  // namespace contigcompare
