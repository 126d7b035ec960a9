// The assembly model: defaults, deep copies and sizes.
#include <gtest/gtest.h>

#include <string>

#include "AceFile.h"
#include "ScratchFiles.h"

namespace {

// Pins each default the constructor sets, so a changed initialiser fails here; the sentinel values
// are checked as literals.
TEST(Contig, DefaultContig) {
  const Contig c;
  EXPECT_EQ(c.size(), 0);
  EXPECT_EQ(c.mLineWidth, 100);
  EXPECT_EQ(c.mNumPaddedBases, 0);
  EXPECT_EQ(c.mNumReads, 0);
  EXPECT_EQ(c.mNumBaseSeqs, 0);
  // The trim and BAC bounds start at -1, and the loop checks all six together.
  for (int v : {c.mTrimStart, c.mTrimEnd, c.mBACStart, c.mBACEnd, c.mBACTrimStart, c.mBACTrimEnd}) {
    EXPECT_EQ(v, -1);
  }
  EXPECT_EQ(c.mMinAlignStart, 99999999);
  EXPECT_EQ(c.mMaxAlignStart, 0);
  EXPECT_TRUE(c.mReads.empty());
  EXPECT_TRUE(c.mTemplateReads.empty());
  // The template-read table starts empty but already holds 193 buckets, which the constructor
  // fixes.
  EXPECT_EQ(c.mTemplateReads.bucket_count(), 193u);
  EXPECT_TRUE(c.mName.empty());
}

// A contig with something in every kind of member.
Contig Filled() {
  Contig c;
  c.mName = "c1";
  c.ConcatenateString("AC*GT");
  c.mReads.resize(2);
  c.mReads[0].mName = "r0";
  c.mReads[0].ConcatenateString("ACG");
  c.mReads[1].mName = "r1";
  // Align starts and complement flags are parallel to mReads, one entry per read: r0 at 1 and 'U',
  // r1 at 3 and 'C'.
  c.mAlignStart = {1, 3};
  c.mComplement = {'U', 'C'};
  // Five quality values, one per column of "AC*GT", with 0 on the pad column.
  c.mConsensusQuality.assign({20, 20, 0, 30, 30});
  c.mTemplateReads.insert("t", 0);
  c.mReadTemplate["r0"] = "t";
  c.mReadDirection[0] = 1;
  c.mReadIdxMap["r0"] = 0;
  c.mBaseSegments.push_back({1, 5, "r0"});
  c.mQALines.push_back("QA 1 3 1 3");
  TemplateInfo info;
  info.mName = "t";
  c.mTemplateInfo.push_back(info);
  c.mTrimStart = 2;
  c.mMinAlignStart = 1;
  return c;
}

// Covers both copy construction and copy assignment: each copy has a member of every kind edited,
// and the original must keep its own values, which would fail if any container, string or record
// were shared.
TEST(Contig, CopiesShareNothing) {
  Contig original = Filled();
  Contig copy(original);
  Contig assigned;
  assigned = original;
  for (Contig* c : {&copy, &assigned}) {
    c->mReads.erase(c->mReads.begin());
    c->mName = "changed";
    (*c)[0] = 'T';
    c->mReadTemplate["r0"] = "u";
    c->mBaseSegments[0].mReadName = "x";
    c->mTrimStart = 7;
  }
  EXPECT_EQ(original.mReads.size(), 2u);
  EXPECT_EQ(original.mName, "c1");
  // 'A' is the first base of "AC*GT", the consensus Filled builds.
  EXPECT_EQ(original[0], 'A');
  EXPECT_EQ(original.mReadTemplate["r0"], "t");
  EXPECT_EQ(original.mBaseSegments[0].mReadName, "r0");
  EXPECT_EQ(original.mTrimStart, 2);

  // And the reverse: editing the source leaves the copy alone.
  Contig later(original);
  original.mQALines.clear();
  original.mTemplateReads.clear();
  EXPECT_EQ(later.mQALines.size(), 1u);
  EXPECT_EQ(later.mTemplateReads.count("t"), 1u);
  EXPECT_EQ(later.mTemplateInfo[0].mName, "t");
  EXPECT_EQ(later.mMinAlignStart, 1);
  // The size of 5 counts the pad '*' as a column.
  EXPECT_EQ(later.size(), 5);
}

// Assigning a contig to itself through a reference must leave every member, including the read
// list and the template table, as it was.
TEST(Contig, SelfAssignmentChangesNothing) {
  Contig c = Filled();
  Contig& same = c;
  c = same;
  EXPECT_EQ(c.mName, "c1");
  EXPECT_EQ(c.size(), 5);
  EXPECT_EQ(c.mReads.size(), 2u);
  EXPECT_EQ(c.mReads[0].mName, "r0");
  EXPECT_EQ(c.mTemplateReads.count("t"), 1u);
}

// Record types built with no arguments have zero numbers, false flags, a NUL complement and empty
// strings.
TEST(Records, DefaultsAreValueInitialised) {
  const TemplateInfo t;
  EXPECT_EQ(t.mSpan, 0);
  EXPECT_EQ(t.mInsertSize, 0);
  EXPECT_FALSE(t.mProperPair);
  EXPECT_FALSE(t.mPaired);
  EXPECT_EQ(t.mRead1Complement, '\0');
  EXPECT_EQ(t.mRead2Start, 0);
  EXPECT_TRUE(t.mRead1Direction.empty());
  const BaseSegment b;
  EXPECT_EQ(b.mStart, 0);
  EXPECT_EQ(b.mEnd, 0);
  EXPECT_TRUE(b.mReadName.empty());
}

TEST(AceFile, DefaultAssembly) {
  const AceFile ace;
  EXPECT_EQ(ace.size(), 0);
  EXPECT_EQ(ace.mNumReads, 0);
  EXPECT_EQ(ace.mNumContigs, 0);
  EXPECT_EQ(ace.mNextContig, 0);
  EXPECT_EQ(ace.mN50, 0);
  EXPECT_EQ(ace.mAverageCoverage, 0.0f);
  EXPECT_TRUE(ace.mLine.empty());
  EXPECT_TRUE(ace.mContigQualities.empty());
  EXPECT_TRUE(ace.mReadContigs.empty());
}

// An AceFile destroyed with its stream still open must close it; the second object is never
// opened, so its destruction runs with no stream.
TEST(AceFile, DestroyingWithOpenInputClosesIt) {
  const std::string path = testsupport::WriteFile("open.ace", "AS 1 0\n");
  {
    AceFile ace;
    // Open gives 0 for a readable file.
    EXPECT_EQ(ace.Open(path), 0);
    EXPECT_TRUE(ace.mStream.rdbuf()->is_open());
  }  // no leak or error under the sanitizers
  AceFile never;
  (void)never;
}

}  // namespace
