// Sorting a contig's reads into the left, middle and right sets of a split at
// two columns.
#include "ReadSets.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "GoodMates.h"
#include "ReadColumns.h"
#include "ReadOffsets.h"

namespace editing {

// Each read's columns are 64-bit, so the comparisons with a and b cannot overflow; only the first
// ReadsWithPlacement reads are sorted into a set.
ReadSets PickReadSets(const Contig& contig, int a, int b) {
  ReadSets sets;
  const GoodMates mates(contig);
  const int reads = readplacement::ReadsWithPlacement(contig);
  for (int r = 0; r < reads; ++r) {
    const std::int64_t f = FirstColumn(contig, r);
    const std::int64_t e = LastColumn(contig, r);
    const bool reachesA = f <= a && a <= e;
    const bool reachesB = f <= b && b <= e;
    // A good mate matters only for a read that covers column a or column b.
    const bool good = (reachesA || reachesB) && mates.HasGoodMate(contig.mReads[r].mName);
    const auto read = static_cast<std::size_t>(r);
    // With a = 10 and b = 20: a read over columns 5..12 without a good mate goes to the middle;
    // one over 12..18 lies strictly between and goes there too.
    if ((reachesA && !good) || (f > a && e < b) || (reachesB && !good)) {
      sets.middle.push_back(read);
    } else if (f > b || (reachesB && good)) {
      sets.right.push_back(read);
    } else {
      // Left holds reads ending before a, and reads over a but not b that have a good mate.
      sets.left.push_back(read);
    }
  }
  return sets;
}

}  // namespace editing

namespace {

void AppendNames(const Contig& contig, const std::vector<std::size_t>& reads,
                 std::vector<std::string>& names) {
  for (const std::size_t r : reads) names.push_back(contig.mReads[r].mName);
}

// One list given for two of the sets collects both, and the sizes then
// tell.
void FindNamedSets(const Contig& contig, int a, int b, std::vector<std::string>& left,
                   std::vector<std::string>& middle, std::vector<std::string>& right) {
  const editing::ReadSets sets = editing::PickReadSets(contig, a, b);
  // Cleared first, so names from an earlier call are not kept.
  left.clear();
  middle.clear();
  right.clear();
  AppendNames(contig, sets.left, left);
  AppendNames(contig, sets.middle, middle);
  AppendNames(contig, sets.right, right);
  const std::size_t sum = left.size() + middle.size() + right.size();
  // When the sets miss reads, both lines are written, but the lists keep what was found.
  if (sum != contig.mReads.size()) {
    std::cerr << "ERROR: Left+Middle+Right=" << sum << " mReads.size=" << contig.mReads.size()
              << std::endl;
    std::cerr << "ERROR: Left = " << left.size() << "\tMiddle=" << middle.size()
              << "\tRight=" << right.size() << std::endl;
  }
}

}  // namespace

// Abandoned, the lists are left empty rather than part filled.
void Contig::FindReadSets(int a, int b, std::vector<std::string>& left,
                          std::vector<std::string>& middle, std::vector<std::string>& right) {
  if (RunGuarded("FindReadSets", [&] { FindNamedSets(*this, a, b, left, middle, right); })) return;
  left.clear();
  middle.clear();
  right.clear();
}
