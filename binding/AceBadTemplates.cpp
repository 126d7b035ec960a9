// End points of the wrongly oriented templates of one contig, and their
// listing on standard output.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <utility>

#include "VRX.h"

namespace {

// First and last position of a read in its own direction: a 'U' read runs
// from its align start rightward, any other read from its last position back.
std::pair<int, int> ReadEnds(char complement, int start, int length) {
  const std::int64_t last = std::int64_t{start} + length - 1;
  const int clamped = static_cast<int>(std::clamp<std::int64_t>(
      last, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  return complement == 'U' ? std::make_pair(start, clamped) : std::make_pair(clamped, start);
}

void ListBadTemplate(int c, const TemplateInfo& info) {
  std::cout << c << '\t' << info.mRead1Name << '\t' << info.mRead1Complement << '\t'
            << info.mRead1Start << '\t' << info.mRead1Length << '\t' << info.mRead2Name << '\t'
            << info.mRead2Complement << '\t' << info.mRead2Start << '\t' << info.mRead2Length
            << '\n';
}

}  // namespace

void Ace::ComputeBadTemplateEndPoints(int c) {
  mRStart1.clear();
  mREnd1.clear();
  mRStart2.clear();
  mREnd2.clear();
  if (!IsContig(c)) return;
  for (const TemplateInfo& info : ContigAt(c).mTemplateInfo) {
    if (!info.mPaired || info.mProperPair) continue;
    ListBadTemplate(c, info);
    const auto [start1, end1] = ReadEnds(info.mRead1Complement, info.mRead1Start, info.mRead1Length);
    const auto [start2, end2] = ReadEnds(info.mRead2Complement, info.mRead2Start, info.mRead2Length);
    mRStart1.push_back(start1);
    mREnd1.push_back(end1);
    mRStart2.push_back(start2);
    mREnd2.push_back(end2);
  }
  // Java reads the listing as soon as the call returns.
  std::cout.flush();
}

int Ace::GetNumBadTemplates() const { return static_cast<int>(mRStart1.size()); }
int Ace::GetRStart1(int i) const { return ElementAt(mRStart1, i); }
int Ace::GetREnd1(int i) const { return ElementAt(mREnd1, i); }
int Ace::GetRStart2(int i) const { return ElementAt(mRStart2, i); }
int Ace::GetREnd2(int i) const { return ElementAt(mREnd2, i); }
