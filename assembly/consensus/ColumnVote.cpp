// The consensus vote at one column, and its tracing form that prints the
// values it decides by.
#include <cstdint>
#include <iostream>
#include <utility>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AsciiClasses.h"
#include "ColumnTally.h"
#include "ReadOffsets.h"

using namespace consensusvote;
using namespace readplacement;

namespace {

// Calls visit(base, quality) for every read covering `pos`, in read order. A
// read without an align start covers nothing.
template <class Visit>
void ForEachCoveringBase(const Contig& contig, int pos, Visit visit) {
  for (int r = 0, n = ReadsWithPlacement(contig); r < n; ++r) {
    const std::int64_t k = OffsetAt(contig, r, pos);
    const Sequence& read = contig.mReads[static_cast<std::size_t>(r)];
    if (k < 0 || k >= static_cast<std::int64_t>(read.size())) continue;
    visit(read[static_cast<std::size_t>(k)], QualityAt(contig, r, k));
  }
}

// The tracing vote; its results are set on every way out but an exception.
void TracingVote(const Contig& contig, int pos, char& base, int& quality) {
  std::vector<std::pair<char, int>> bases;
  ForEachCoveringBase(contig, pos, [&bases](char b, int q) { bases.emplace_back(b, q); });
  ColumnTally tally;
  std::int64_t totalQuality = 0;
  for (const auto& [b, q] : bases) {
    tally.Add(b, q);
    if (b != '*') totalQuality += q;
  }

  std::ostream& os = std::cout;
  os << "bases.size()=" << bases.size() << "\n";
  // Each stop below sets both results, as the vote does.
  auto finish = [&base, &quality](char b, std::int64_t q) {
    base = b;
    quality = static_cast<int>(std::clamp<std::int64_t>(q, 0, kMaxQuality));
    std::cout.flush();
  };
  if (bases.empty()) return finish('*', 0);
  os << "totalQualit = " << totalQuality << "\n";
  if (2 * static_cast<std::int64_t>(tally.pads) > tally.covering) return finish('*', 0);

  const std::int64_t best = tally.Best();
  os << "maxScore=" << best << "\n";
  // A letter with the largest sum takes the base only above 19; otherwise
  // the base keeps what the caller passed in.
  int matches = 0;
  for (int letter = 0; letter < 4; ++letter) {
    if (tally.sum[letter] != best) continue;
    ++matches;
    if (best > 19) base = kSlotLetters[letter];
  }
  os << "matchCount = " << matches << "\t" << base << "\n";
  if (matches > 1) return finish('N', 0);

  std::int64_t sum = 0;
  for (const auto& [b, q] : bases)
    if (ascii::ToUpper(b) == base) sum += q;
  os << "quality=" << sum << "\n";
  finish(base, sum);
}

}  // namespace

void Contig::ComputeConsensus(int pos, char& base, int& quality) const {
  // Neither step allocates; the guard keeps it so.
  base = '*';
  quality = 0;
  RunGuarded("ComputeConsensus", [&] {
    ColumnTally tally;
    ForEachCoveringBase(*this, pos, [&tally](char b, int q) { tally.Add(b, q); });
    Decide(tally, base, quality);
  });
}

void Contig::ComputeConsensus2(int pos, char& base, int& quality) const {
  // Abandoned, the column counts as one that no read covers.
  if (!RunGuarded("ComputeConsensus2", [&] { TracingVote(*this, pos, base, quality); })) {
    base = '*';
    quality = 0;
  }
}
