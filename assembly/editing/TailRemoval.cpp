// Removing the reads that reach outside a column window and have no good mate.
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "AceFile.h"
#include "BatchRemoval.h"
#include "GoodMates.h"
#include "ReadColumns.h"
#include "ReadMaps.h"
#include "ReadOffsets.h"

// Every read that reaches out goes, whatever its name: of two reads of one
// name, each is judged by its own columns, and each removed read adds its
// name to `removed`.
void Contig::RemoveTails(int a, int b, std::vector<std::string>& removed) {
  std::vector<bool> erased(mReads.size(), false);
  std::vector<std::string> names;
  {
    const editing::GoodMates mates(*this);
    const int reads = readplacement::ReadsWithPlacement(*this);
    for (int r = 0; r < reads; ++r) {
      const std::string& name = mReads[r].mName;
      const bool reachesLeft = editing::FirstColumn(*this, r) < a;
      const bool reachesRight = editing::LastColumn(*this, r) >= b;
      if ((reachesLeft || reachesRight) && !mates.HasGoodMate(name)) {
        erased[static_cast<std::size_t>(r)] = true;
        names.push_back(name);
      }
    }
  }
  // The names are handed over before the reads go, in steps that cannot fail.
  removed.reserve(removed.size() + names.size());
  removed.insert(removed.end(), std::make_move_iterator(names.begin()),
                 std::make_move_iterator(names.end()));
  if (!names.empty()) {
    editing::EraseMarkedReads(*this, erased, names.size());
    editing::RebuildReadMaps(*this);
  }
  ComputeConsensus(b, size() - 1);
  TrimPadTail();
}
