// Sorting a contig's reads into the left, middle and right sets of a split at
// two columns.
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "GoodMates.h"
#include "ReadColumns.h"
#include "ReadOffsets.h"

void Contig::FindReadSets(int a, int b, std::vector<std::string>& left,
                          std::vector<std::string>& middle, std::vector<std::string>& right) {
  left.clear();
  middle.clear();
  right.clear();
  const editing::GoodMates mates(*this);
  // Reads without an align start lie nowhere and join no set.
  const int reads = readplacement::ReadsWithPlacement(*this);
  for (int r = 0; r < reads; ++r) {
    const std::string& name = mReads[r].mName;
    const std::int64_t f = editing::FirstColumn(*this, r);
    const std::int64_t e = editing::LastColumn(*this, r);
    const bool reachesA = f <= a && a <= e;
    const bool reachesB = f <= b && b <= e;
    const bool good = (reachesA || reachesB) && mates.HasGoodMate(name);
    if ((reachesA && !good) || (f > a && e < b) || (reachesB && !good)) {
      middle.push_back(name);
    } else if (f > b || (reachesB && good)) {
      right.push_back(name);
    } else {
      left.push_back(name);
    }
  }
  const std::size_t sum = left.size() + middle.size() + right.size();
  if (sum != mReads.size()) {
    std::cerr << "ERROR: Left+Middle+Right=" << sum << " mReads.size=" << mReads.size()
              << std::endl;
    std::cerr << "ERROR: Left = " << left.size() << "\tMiddle=" << middle.size()
              << "\tRight=" << right.size() << std::endl;
  }
}
