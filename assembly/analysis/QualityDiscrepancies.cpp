// High-quality discrepancies: per column, the read bases of quality 20 or more
// that disagree with the consensus.
#include <cstdint>
#include <iostream>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AnalysisSteps.h"
#include "AsciiClasses.h"
#include "BaseKinds.h"
#include "ReadOffsets.h"

using namespace readplacement;
using basekinds::IsHighQuality;

// Counts, per consensus column, the high-quality read bases that differ from the consensus
// regardless of case; a quality list whose length differs from the read list returns before
// `discrepancy` is touched.
void analysis::GetHQDescrepency(const Contig& contig, std::vector<int>& discrepancy) {
  if (contig.mReadQuality.size() != contig.mReads.size()) {
    std::cerr << "ReadQuality doesn't match number of reads." << std::endl;
    return;
  }
  // Every column restarts at zero, so counts from an earlier call never carry over.
  discrepancy.assign(static_cast<std::size_t>(contig.size()), 0);
  for (int r = 0, n = ReadsWithPlacement(contig); r < n; ++r) {
    const Sequence& read = contig.mReads[r];
    const SequenceQuality& quality = contig.mReadQuality[r];
    // Only offsets that have a quality value can count.
    const OffsetRange range = OnConsensus(
        contig, r, {0, static_cast<std::int64_t>(std::min(read.size(), quality.size()))});
    // A read with no offsets on the consensus is skipped before any pointer is formed from its
    // range.
    if (range.empty()) continue;
    const std::size_t first = static_cast<std::size_t>(range.first);
    // Offset k of the read lies on column k + start - 1: with range.first 2 and align start 10,
    // the first column is 11.
    const std::size_t firstColumn =
        static_cast<std::size_t>(range.first + contig.mAlignStart[r] - 1);
    const std::size_t count = static_cast<std::size_t>(range.length());
    const char* bases = read.data() + first;
    const int* values = quality.data() + first;
    const char* consensus = contig.data() + firstColumn;
    // Every read adds into the same shared counts, so overlapping reads sum per column.
    int* out = discrepancy.data() + firstColumn;
    // Branch-free: qualities and disagreements follow no pattern.
    for (std::size_t i = 0; i < count; ++i)
      out[i] += static_cast<int>(IsHighQuality(values[i])) *
                static_cast<int>(ascii::ToUpper(bases[i]) != ascii::ToUpper(consensus[i]));
  }
}

void Contig::GetHQDescrepency(std::vector<int>& discrepancy) const {
  // When the guarded step is abandoned, the array is emptied rather than left partly filled.
  if (!RunGuarded("GetHQDescrepency", [&] { analysis::GetHQDescrepency(*this, discrepancy); }))
    discrepancy.clear();
}
