// Memory of the consensus operations: a long range is voted in bounded
// memory, and an operation that runs out of memory says so, returns, and
// leaves the contig as it was.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AllocationLimit.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "ReadArrays.h"

using testsupport::AllocationLimit;
using testsupport::StreamCapture;

namespace {

std::string Abandoned(const std::string& operation) {
  return "ERROR: " + operation + ": out of memory; the operation was abandoned.\n";
}

// Reads of 60,000 bases every 20,000 columns over `columns` columns, the last
// reaching past the end: three reads deep, with disagreeing letters, pads
// and qualities that make every kind of vote.
Contig LongContig(int columns) {
  constexpr int kLength = 60000;
  constexpr int kStride = 20000;
  Contig contig = testsupport::MakeContig(std::string(static_cast<std::size_t>(columns), 'N'), {});
  for (int r = 0; r * kStride < columns; ++r) {
    std::string bases(kLength, 'A');
    SequenceQuality quality;
    quality.resize(kLength);
    for (int k = 0; k < kLength; ++k) {
      const int column = r * kStride + k;
      bases[k] = column % 1000 < 2 ? '*' : "ACGT"[(column / 7 + r) % 4];
      quality[k] = 10 * (r % 3) + k % 7;
    }
    readarrays::ReadEntries entries(testsupport::MakeSequence(bases, "r" + std::to_string(r)),
                                    r * kStride + 1, 'U');
    entries.quality = std::move(quality);
    readarrays::AppendRead(contig, std::move(entries));
  }
  contig.mConsensusQuality.assign(static_cast<std::size_t>(columns), 0);
  return contig;
}

}  // namespace

// Six million columns are voted with no allocation above 8 MB (their tallies
// all at once would take 240 MB), and the columns, sampled around every
// block boundary and across the blocks, hold the plain one-column vote.
TEST(ConsensusAbandoned, ALongRangeIsVotedInBoundedMemory) {
  constexpr int kColumns = 6000000;
  Contig contig = LongContig(kColumns);
  StreamCapture err(std::cerr);
  {
    AllocationLimit limit(8u << 20);
    contig.ComputeConsensus(0, kColumns - 1);
  }
  EXPECT_EQ(err.Text(), "");
  std::vector<int> sampled;
  for (int block = 0; block <= kColumns; block += 1 << 16)
    for (int c = block - 2; c <= block + 1; ++c)
      if (c >= 0 && c < kColumns) sampled.push_back(c);
  for (int c = 0; c < kColumns; c += 997) sampled.push_back(c);
  for (const int c : sampled) {
    char base = '?';
    int quality = -1;
    contig.ComputeConsensus(c, base, quality);
    ASSERT_EQ(contig[c], base) << "column " << c;
    ASSERT_EQ(contig.mConsensusQuality[c], quality) << "column " << c;
  }
  // Read 0 alone: its 'A' at offset 2 with quality 2. Reads 0, 1 and 2 at
  // column 50,002: 'T' 1, 'A' 10 and 'C' 26. All three pads at 1,000.
  EXPECT_EQ(contig[2], 'A');
  EXPECT_EQ(contig.mConsensusQuality[2], 2);
  EXPECT_EQ(contig[50002], 'C');
  EXPECT_EQ(contig.mConsensusQuality[50002], 26);
  EXPECT_EQ(contig[1000], '*');
}

TEST(ConsensusAbandoned, AnOperationOutOfMemoryLeavesTheContigAsItWas) {
  struct Case {
    const char* operation;
    std::function<void(Contig&)> call;
  };
  const std::vector<Case> cases{
      {"ComputeConsensus", [](Contig& c) { c.ComputeConsensus(0, c.size() - 1); }},
      {"CreateConsensusForCopy", [](Contig& c) { c.CreateConsensusForCopy(); }},
      {"ComputeSyntheticBS", [](Contig& c) { c.ComputeSyntheticBS(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    Contig contig = LongContig(200000);
    contig.mBaseSegments = {{1, 5, "r0"}};
    contig.mNumBaseSeqs = 1;
    const Contig before = contig;
    StreamCapture err(std::cerr);
    {
      AllocationLimit limit(64 * 1024);
      EXPECT_NO_THROW(c.call(contig));
    }
    EXPECT_EQ(err.Text(), Abandoned(c.operation));
    EXPECT_EQ(testsupport::FirstDifference(before, contig), "");
  }
}

// The tracing vote collects the covering bases: 20,000 reads on one column.
TEST(ConsensusAbandoned, TheTracingVoteOutOfMemoryCountsTheColumnUncovered) {
  Contig contig = testsupport::MakeContig("A", {});
  for (int r = 0; r < 20000; ++r) testsupport::AddRead(contig, {"r" + std::to_string(r), 1, "A"});
  char base = 'Q';
  int quality = -1;
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  {
    AllocationLimit limit(64 * 1024);
    EXPECT_NO_THROW(contig.ComputeConsensus2(0, base, quality));
  }
  EXPECT_EQ(err.Text(), Abandoned("ComputeConsensus2"));
  EXPECT_EQ(out.Text(), "");
  EXPECT_EQ(base, '*');
  EXPECT_EQ(quality, 0);
}
