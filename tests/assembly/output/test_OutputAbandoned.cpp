// The writer and the printouts never let an exception out: one that runs out
// of memory, or whose stream throws, says so on standard error and returns,
// having written nothing when memory ran out before its first line.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AllocationLimit.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"

using testsupport::AllocationLimit;
using testsupport::StreamCapture;

namespace {

// 200,000 columns under 2,000 reads of 100 bases, each read its own
// template, a BAC trim over the whole consensus, and a sound segment list.
Contig LargeContig() {
  // The reads tile the consensus end to end without overlap: read r starts at column r*100+1, so
  // r0 covers 1..100 and r1999 covers 199,901..200,000. Each read gets its own template name.
  constexpr int kReads = 2000;
  constexpr int kLength = 100;
  Contig contig = testsupport::MakeContig(testsupport::Bases(kReads * kLength), {});
  for (int r = 0; r < kReads; ++r) {
    testsupport::AddRead(
        contig, {"r" + std::to_string(r), r * kLength + 1, testsupport::Bases(kLength), 'U',
                 "TEMPLATE: t" + std::to_string(r) + " DIRECTION: fwd"});
  }
  // Gives one quality value of 30 for each consensus column, so every printout has a value to show
  // for each column.
  contig.mConsensusQuality.assign(contig.Sequence::size(), 30);
  contig.mBaseSegments = {{1, contig.size(), "r0"}};
  contig.mNumBaseSeqs = 1;
  contig.mNumPaddedBases = contig.size();
  contig.mNumReads = kReads;
  contig.mBACTrimStart = 0;
  // The BAC trim runs zero-based and inclusive from 0 to size-1, which covers the whole consensus.
  // PrintBACTrimmedContig therefore has every column to print.
  contig.mBACTrimEnd = contig.size() - 1;
  return contig;
}

struct Operation {
  const char* name;
  std::function<void(Contig&, std::ostream&)> call;
};

// Built once, on the first call. Both tests loop over the same five calls, so each operation is
// checked under both kinds of failure. PrintBACTrimmedContig is expected to return 0 in both
// tests.
const std::vector<Operation>& Operations() {
  static const std::vector<Operation> operations{
      {"WriteAce", [](Contig& c, std::ostream& os) { c.WriteAce(os); }},
      {"PrintBACTrimmedContig",
       [](Contig& c, std::ostream& os) { EXPECT_EQ(c.PrintBACTrimmedContig(os, 0), 0); }},
      {"PrintAlignment", [](Contig& c, std::ostream& os) { c.PrintAlignment(os, 0, -1); }},
      {"PrintAlignmentWithQuality",
       [](Contig& c, std::ostream& os) { c.PrintAlignmentWithQuality(os, 0, -1); }},
      {"PrintTemplateInfo", [](Contig& c, std::ostream& os) { c.PrintTemplateInfo(os); }},
  };
  return operations;
}

// Takes nothing: a stream over it fails at its first character.
class RefusingBuffer : public std::streambuf {
 protected:
  // Refuses every character: overflow returns eof and xsputn reports 0 characters written. The
  // first write on a stream over this buffer therefore fails and sets badbit.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

}  // namespace

TEST(OutputAbandoned, OutOfMemoryWritesNothingAndLeavesTheContig) {
  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.name);
    Contig contig = LargeContig();
    // This copy is compared with the contig after the call, to show that an abandoned operation
    // changed nothing in the contig.
    const Contig before = contig;
    std::ostringstream os;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    {
      // The limit lives only inside this block. The checks below, which build strings of their
      // own, run after it has been lifted.
      AllocationLimit limit(64 * 1024);
      EXPECT_NO_THROW(operation.call(contig, os));
    }
    EXPECT_EQ(err.Text(), std::string("ERROR: ") + operation.name +
                              ": out of memory; the operation was abandoned.\n");
    EXPECT_EQ(os.str(), "");
    // An empty result from FirstDifference means the two contigs are equal.
    EXPECT_EQ(testsupport::FirstDifference(before, contig), "");
  }
}

TEST(OutputAbandoned, AStreamThatThrowsEndsTheOperation) {
  for (const Operation& operation : Operations()) {
    SCOPED_TRACE(operation.name);
    Contig contig = testsupport::MakeContig("ACGT", {{"r1", 1, "ACGT", 'U', "TEMPLATE: t1"}});
    contig.mBaseSegments = {{1, 4, "r1"}};
    contig.mNumBaseSeqs = 1;
    contig.mNumPaddedBases = 4;
    contig.mNumReads = 1;
    contig.mBACTrimStart = 0;
    contig.mBACTrimEnd = 3;
    RefusingBuffer buffer;
    std::ostream os(&buffer);
    // Turns the badbit that the refusing buffer causes into an exception, so the operation sees a
    // throwing stream and not just a failed one.
    os.exceptions(std::ios::badbit);
    StreamCapture err(std::cerr);
    EXPECT_NO_THROW(operation.call(contig, os));
    const std::string said = err.Text();
    const std::string opening = std::string("ERROR: ") + operation.name + ": ";
    const std::string closing = "; the operation was abandoned.\n";
    // rfind with position 0 is a prefix test. The next check requires exactly one line feed, at
    // the very end. The ASSERT_GE keeps the substr below from being given a start before the
    // string's beginning.
    EXPECT_EQ(said.rfind(opening, 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    ASSERT_GE(said.size(), closing.size());
    EXPECT_EQ(said.substr(said.size() - closing.size()), closing);
  }
}
