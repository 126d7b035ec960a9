// The statistics never let an exception out: an operation that runs out of
// memory says so on standard error and returns, leaving the statistics, or
// the caller's list, as they were.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AllocationLimit.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"

using testsupport::AllocationLimit;
using testsupport::StreamCapture;

namespace {

std::string Abandoned(const std::string& operation) {
  return "ERROR: " + operation + ": out of memory; the operation was abandoned.\n";
}

// 20,000 contigs: the sorted sizes take 80,000 bytes.
void Fill(AceFile& ace) {
  for (int c = 0; c < 20000; ++c)
    ace.push_back(testsupport::MakeContig(testsupport::Bases(1 + c % 50), {}));
}

}  // namespace

TEST(StatisticsAbandoned, APassOutOfMemoryLeavesEveryFigure) {
  AceFile ace;
  Fill(ace);
  ace.mN50 = -1;
  ace.mN50Trimmed = -2;
  ace.mTotalLength = -3;
  ace.mNumLargeContigs = -4;
  ace.mAverageCoverage = -5;
  StreamCapture err(std::cerr);
  {
    AllocationLimit limit(64 * 1024);
    EXPECT_NO_THROW(ace.ComputeAllContigStats());
  }
  EXPECT_EQ(err.Text(), Abandoned("ComputeAllContigStats"));
  EXPECT_EQ(ace.mN50, -1);
  EXPECT_EQ(ace.mN50Trimmed, -2);
  EXPECT_EQ(ace.mTotalLength, -3);
  EXPECT_EQ(ace.mNumLargeContigs, -4);
  EXPECT_EQ(ace.mAverageCoverage, -5);
}

TEST(StatisticsAbandoned, SortedSizesAndN50sOutOfMemory) {
  AceFile ace;
  Fill(ace);
  ace.ComputeAllContigStats();
  ASSERT_GT(ace.N50(), 0);
  StreamCapture err(std::cerr);
  std::vector<int> sizes = {7, 3};
  std::vector<int> trimmed = {9};
  int n50 = -1, n50Trimmed = -1;
  {
    AllocationLimit limit(64 * 1024);
    ace.GetSortedSizes(sizes);
    ace.GetSortedSizesTrimmed(trimmed);
    n50 = ace.N50();
    n50Trimmed = ace.N50Trimmed();
  }
  EXPECT_EQ(err.Text(), Abandoned("GetSortedSizes") + Abandoned("GetSortedSizesTrimmed") +
                            Abandoned("N50") + Abandoned("N50Trimmed"));
  EXPECT_EQ(sizes, (std::vector<int>{7, 3}));
  EXPECT_EQ(trimmed, (std::vector<int>{9}));
  EXPECT_EQ(n50, 0);
  EXPECT_EQ(n50Trimmed, 0);
}
