// Removing the reads that reach outside a column window and have no good mate.
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "BatchRemoval.h"
#include "ConsensusCalling.h"
#include "EditingSteps.h"
#include "GoodMates.h"
#include "ReadColumns.h"
#include "ReadOffsets.h"

namespace {

// Every read that reaches out goes, whatever its name: of two reads of one
// name, each is judged by its own columns, and each removed read adds its
// name to `removed`.
void RemoveReachingOut(Contig& contig, int a, int b, std::vector<std::string>& removed) {
  std::vector<bool> erased(contig.mReads.size(), false);
  std::vector<std::string> names;
  {
    const editing::GoodMates mates(contig);
    const int reads = readplacement::ReadsWithPlacement(contig);
    for (int r = 0; r < reads; ++r) {
      const std::string& name = contig.mReads[r].mName;
      const bool reachesLeft = editing::FirstColumn(contig, r) < a;
      const bool reachesRight = editing::LastColumn(contig, r) >= b;
      if ((reachesLeft || reachesRight) && !mates.HasGoodMate(name)) {
        erased[static_cast<std::size_t>(r)] = true;
        names.push_back(name);
      }
    }
  }
  // Room for the names first; they are handed over once the reads are gone,
  // in a step that cannot fail.
  const std::size_t count = names.size();
  removed.reserve(removed.size() + count);
  if (count > 0) editing::RemoveMarkedReads(contig, erased, count);
  removed.insert(removed.end(), std::make_move_iterator(names.begin()),
                 std::make_move_iterator(names.end()));
  consensuscalling::RecomputeRange(contig, b, contig.size() - 1);
  editing::TrimPadTail(contig);
}

}  // namespace

void Contig::RemoveTails(int a, int b, std::vector<std::string>& removed) {
  RunGuarded("RemoveTails", [&] { RemoveReachingOut(*this, a, b, removed); });
}
