// Removing the reads that reach outside a column window and have no good mate.
#include <string>
#include <vector>

#include "AceFile.h"
#include "BatchRemoval.h"
#include "GoodMates.h"
#include "ReadColumns.h"
#include "ReadOffsets.h"

void Contig::RemoveTails(int a, int b, std::vector<std::string>& removed) {
  std::vector<std::string> queued;
  {
    const editing::GoodMates mates(*this);
    StringSet seen;
    const int reads = readplacement::ReadsWithPlacement(*this);
    for (int r = 0; r < reads; ++r) {
      const std::string& name = mReads[r].mName;
      const bool reachesLeft = editing::FirstColumn(*this, r) < a;
      const bool reachesRight = editing::LastColumn(*this, r) >= b;
      if ((reachesLeft || reachesRight) && !mates.HasGoodMate(name) && seen.insert(name).second)
        queued.push_back(name);
    }
  }
  editing::RemoveReadsInOrder(*this, queued);
  removed.insert(removed.end(), queued.begin(), queued.end());
  ComputeConsensus(b, size() - 1);
  TrimPadTail();
}
