// Member-by-member comparison of two contigs, hashed containers included in
// their bucket counts and iteration order, for tests and fuzzers that prove
// two ways of editing end in the same state; and the comparison of a contig
// written as ACE text with what that text reads back to.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "SequenceBuilders.h"

namespace testsupport {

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

namespace detail {

// The default QA line of a read written without stored QA lines.
inline std::string DefaultQALine(const Sequence& read) {
  const std::string last = std::to_string(static_cast<long long>(read.size()) - 1);
  return "QA 1 " + last + " 1 " + last;
}

// The consensus qualities as the BQ record gives them back: pad columns after
// the last value written get no entry.
inline std::vector<int> ReadableQualities(const Contig& contig) {
  const std::vector<int>& values = contig.mConsensusQuality;
  std::size_t end = values.size();
  while (end > 0 && end - 1 < contig.Sequence::size() && contig[end - 1] == '*') --end;
  return std::vector<int>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace detail

// Where a contig written with WriteAce and read back differs from the contig
// written, as text; empty when it reads back as written. The CO counts are
// those the block states (what the contig holds), a read without an AF
// entry comes back at align start 1 and 'U', one without a stored QA line
// (or with an empty one) with the default line, and pad columns after the last quality value get no
// quality entry.
inline std::string ReadBackDifference(const Contig& written, const Contig& back) {
  using namespace detail;
  if (back.mName != written.mName) return "name";
  if (Bases(back) != Bases(written)) return "consensus";
  if (back.mConsensusQuality != ReadableQualities(written)) {
    const std::vector<int> a = ReadableQualities(written);
    const std::vector<int>& b = back.mConsensusQuality;
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "consensus qualities: " + std::to_string(a.size()) + " written, " +
           std::to_string(b.size()) + " read back, first difference at " + std::to_string(i);
  }
  if (back.mNumPaddedBases != written.size() ||
      back.mNumReads != static_cast<int>(written.mReads.size()) ||
      back.mNumBaseSeqs != static_cast<int>(written.mBaseSegments.size()))
    return "CO counts";
  if (back.mBaseSegments.size() != written.mBaseSegments.size()) return "base segment count";
  for (std::size_t s = 0; s < written.mBaseSegments.size(); ++s)
    if (!SameSegment(written.mBaseSegments[s], back.mBaseSegments[s]))
      return "base segment " + std::to_string(s);
  if (back.mReads.size() != written.mReads.size()) return "read count";
  if (back.mAlignStart.size() != back.mReads.size() ||
      back.mComplement.size() != back.mReads.size() || back.mQALines.size() != back.mReads.size())
    return "per-read arrays";
  for (std::size_t r = 0; r < written.mReads.size(); ++r) {
    const std::string which = "read " + std::to_string(r) + ": ";
    const Sequence& a = written.mReads[r];
    const Sequence& b = back.mReads[r];
    if (a.mName != b.mName) return which + "name";
    if (Bases(a) != Bases(b)) return which + "bases";
    if (a.mDescription != b.mDescription) return which + "description";
    // A read without an AF entry is written at column 1, uncomplemented.
    const int start = r < written.mAlignStart.size() ? written.mAlignStart[r] : 1;
    const char flag = r < written.mComplement.size() ? written.mComplement[r] : '\0';
    if (back.mAlignStart[r] != start) return which + "align start";
    if (back.mComplement[r] != (flag == '\0' ? 'U' : flag)) return which + "flag";
    const std::string qa = r < written.mQALines.size() && !written.mQALines[r].empty()
                               ? written.mQALines[r]
                               : DefaultQALine(a);
    if (back.mQALines[r] != qa) return which + "QA line";
  }
  return "";
}

}  // namespace testsupport
