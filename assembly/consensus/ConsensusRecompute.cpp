// The consensus vote over a range of columns, and a whole consensus for a
// contig whose reads were copied into it. The tallies come a block of columns
// at a time (RangeTally), and every allocation comes before the first column
// is written: the contig is either recomputed or left as it was.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ColumnTally.h"
#include "ConsensusBound.h"
#include "ConsensusCalling.h"
#include "RangeTally.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

using namespace consensusvote;
using namespace readplacement;

namespace {

// A consensus that ends in pads has fewer quality values than columns: the
// missing ones become 0.
void GiveEveryColumnAValue(Contig& contig) {
  SequenceQuality& quality = contig.mConsensusQuality;
  if (quality.size() < contig.Sequence::size()) quality.resize(contig.Sequence::size(), 0);
}

}  // namespace

namespace consensuscalling {

void RecomputeRange(Contig& contig, int from, int to) {
  const int first = std::max(from, 0);
  const int last = std::min(to, contig.size() - 1);
  if (first > last) {
    GiveEveryColumnAValue(contig);
    contig.mBaseSegments.clear();
    return;
  }
  RangeTally tallies(contig, first, last, 0);
  GiveEveryColumnAValue(contig);
  SequenceQuality& quality = contig.mConsensusQuality;
  tallies.Run([&contig, &quality](std::int64_t c, const ColumnTally& tally) {
    const std::size_t column = static_cast<std::size_t>(c);
    Decide(tally, contig[column], quality[column]);
  });
  contig.mBaseSegments.clear();
}

void ConsensusForCopy(Contig& contig) {
  using namespace consensusbound;
  // The reads' own smallest start, however far right they lie, becomes 0;
  // the first base of a read that had it falls left of column 0. 99,999,999
  // is what a contig without reads takes.
  const NewConsensus span = Span(ReadsOf(contig), Layout::kCopied);
  const int smallest = ReadsWithPlacement(contig) > 0 ? span.shift : 99999999;
  if (!Fits("CreateConsensusForCopy", "the consensus of " + contig.mName, span.columns,
            HeldBy(contig)))
    return;
  const std::int64_t columns =
      std::min<std::int64_t>(span.columns, std::numeric_limits<int>::max());

  std::vector<char> bases(static_cast<std::size_t>(columns));
  std::vector<int> values(static_cast<std::size_t>(columns));
  if (columns > 0) {
    RangeTally tallies(contig, 0, columns - 1, smallest);
    tallies.Run([&bases, &values](std::int64_t c, const ColumnTally& tally) {
      const std::size_t column = static_cast<std::size_t>(c);
      Decide(tally, bases[column], values[column]);
    });
  }
  // Nothing below allocates.
  static_cast<std::vector<char>&>(contig).swap(bases);
  static_cast<std::vector<int>&>(contig.mConsensusQuality).swap(values);
  for (int& start : contig.mAlignStart)
    start = SaturatedInt(static_cast<std::int64_t>(start) - smallest);
  contig.mNumPaddedBases = contig.size();
  contig.mNumReads = static_cast<int>(contig.mReads.size());
  contig.mNumBaseSeqs = static_cast<int>(contig.mBaseSegments.size());
}

}  // namespace consensuscalling

void Contig::ComputeConsensus(int from, int to) {
  RunGuarded("ComputeConsensus", [&] { consensuscalling::RecomputeRange(*this, from, to); });
}

void Contig::CreateConsensusForCopy() {
  RunGuarded("CreateConsensusForCopy", [this] { consensuscalling::ConsensusForCopy(*this); });
}
