// Building, joining, transforming and printing the bases of a Sequence.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Sequence.h"
#include "SequenceBuilders.h"

using testsupport::Bases;
using testsupport::MakeSequence;

TEST(SequenceBuilding, InitAndConcatenateFromStrings) {
  // InitFromString appends to the existing bases, giving "NNACGT", and strips whitespace from the
  // caller's string in place.
  Sequence s = MakeSequence("NN");
  std::string text = " AC G\t\nT";
  s.InitFromString(text);
  EXPECT_EQ(Bases(s), "NNACGT");
  EXPECT_EQ(text, "ACGT");

  Sequence replaced = MakeSequence("TTTT");
  // The C-string overloads, unlike the std::string one above, replace the old bases.
  replaced.InitFromCString("GA");
  EXPECT_EQ(Bases(replaced), "GA");
  char writable[] = "C";
  replaced.InitFromCString(writable);
  EXPECT_EQ(Bases(replaced), "C");

  // ConcatenateNonWhiteSpace drops blanks, tabs and newlines and keeps case, while the C-string
  // and std::string concatenations copy every character, space and CR included.
  Sequence joined = MakeSequence("G");
  joined.ConcatenateNonWhiteSpace(" a c\n");
  joined.ConcatenateNonWhiteSpace(" \t\n");
  joined.ConcatenateCString("*t");
  joined.ConcatenateString(std::string("x \r", 3));
  EXPECT_EQ(Bases(joined), "Gac*tx \r");
}

TEST(SequenceBuilding, ConcatenateStringSafeLeavesNulForNonBases) {
  Sequence s;
  // Each character that is not A, C, G or T in either case is stored as a NUL, so "AN-t" becomes
  // A, NUL, NUL, t.
  s.ConcatenateStringSafe("AN-t");
  EXPECT_EQ(Bases(s), std::string("A\0\0t", 4));
  s.ConcatenateStringSafe("cG");
  EXPECT_EQ(Bases(s), std::string("A\0\0tcG", 6));
}

TEST(SequenceBuilding, RepeatedSafeAppendsMoveTheBasesRarely) {
  // 2 MB in 50-character pieces: geometric growth moves the bases some 20
  // times, an exact reservation per append would move them 40,000 times.
  const std::string piece = std::string(49, 'a') + "-";
  // A change of data() marks a move of the bases, and fewer than 64 moves over 40,000 appends
  // shows growth is geometric. The '-' ending each piece becomes the NUL at index 49.
  Sequence s;
  const char* storage = nullptr;
  int moves = 0;
  for (int i = 0; i < 40000; ++i) {
    s.ConcatenateStringSafe(piece);
    if (s.data() != storage) {
      ++moves;
      storage = s.data();
    }
  }
  EXPECT_EQ(s.size(), 2000000u);
  EXPECT_EQ(s[48], 'a');
  EXPECT_EQ(s[49], '\0');
  EXPECT_LT(moves, 64);
}

TEST(SequenceBuilding, ConcatenateWithItselfDoubles) {
  Sequence s = MakeSequence("ACG");
  // Appending a sequence to itself must read its own bases before they move, giving exactly two
  // copies.
  s.Concatenate(s);
  EXPECT_EQ(Bases(s), "ACGACG");
  s.Concatenate(MakeSequence("T*"));
  EXPECT_EQ(Bases(s), "ACGACGT*");
}

TEST(SequenceBuilding, GetSubSequenceClampsAndNamesTheRange) {
  const Sequence source = MakeSequence("ACGTACGTAC", "r1", "d");
  struct Case {
    long start, end;
    std::string bases, description;
  };
  const std::vector<Case> cases = {
      {-5, 2, "ACG", "d[0,2]"},
      {3, 100, "TACGTAC", "d[3,9]"},
      {4, 4, "A", "d[4,4]"},
  };
  for (const Case& c : cases) {
    Sequence out = MakeSequence("old", "o", "od");
    out.mPadded2Depadded = {7};
    // Start clamps to 0 and end to size-1. The description gains the clamped "[start,end]", the
    // name is copied from the source, and out's padding map is left as it was.
    source.GetSubSequence(out, c.start, c.end);
    EXPECT_EQ(Bases(out), c.bases) << c.start << ".." << c.end;
    EXPECT_EQ(out.mDescription, c.description);
    EXPECT_EQ(out.mName, "r1");
    EXPECT_EQ(out.mPadded2Depadded, std::vector<int>{7});
  }

  // An end before start, or a start past the last base, empties the bases but keeps out's own name
  // and description.
  const std::vector<std::pair<long, long>> empties = {{5, 4}, {0, -1}, {10, 12}};
  for (const auto& [start, end] : empties) {
    Sequence out = MakeSequence("old", "o", "od");
    source.GetSubSequence(out, start, end);
    EXPECT_TRUE(out.empty()) << start << ".." << end;
    EXPECT_EQ(out.mName, "o");
    EXPECT_EQ(out.mDescription, "od");
  }
}

TEST(SequenceBuilding, GetSubSequenceIntoItself) {
  Sequence s = MakeSequence("ACGTAC", "r", "d");
  // The source may be the target: "ACGTAC" from 2 to 3 leaves "GT".
  s.GetSubSequence(s, 2, 3);
  EXPECT_EQ(Bases(s), "GT");
  EXPECT_EQ(s.mDescription, "d[2,3]");
  EXPECT_EQ(s.mName, "r");
}

TEST(SequenceBaseChecks, ClassifiesCharacters) {
  // IsBase takes A, C, G and T in either case; IsBaseNX adds N and X. Gaps, U, space and NUL fail
  // both.
  for (char c : std::string("ACGTacgt")) {
    EXPECT_TRUE(Sequence::IsBase(c)) << c;
    EXPECT_TRUE(Sequence::IsBaseNX(c)) << c;
  }
  for (char c : std::string("NXnx")) {
    EXPECT_FALSE(Sequence::IsBase(c)) << c;
    EXPECT_TRUE(Sequence::IsBaseNX(c)) << c;
  }
  for (char c : std::string("*-U \0", 5)) EXPECT_FALSE(Sequence::IsBaseNX(c)) << int(c);
}

TEST(SequenceBaseChecks, OnlyUpperCaseBasesIsABitTest) {
  // A sequence with no bases passes, since no character fails the test.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"ACGT", true},  {"", true},      {"ACGN", false}, {"ACG*", false},
      {"acgt", false}, {"ACGX", false}, {"ACG-", false}};
  for (const auto& [bases, expected] : cases)
    EXPECT_EQ(MakeSequence(bases).OnlyUpperCaseBases(), expected) << bases;
}

TEST(SequenceBaseChecks, RangeChecksStayInsideTheBases) {
  const Sequence s = MakeSequence("acGTNn");
  // Arguments are a start and a count: (2, 2) on "acGTNn" covers "GT", while (1, 2) covers "cG".
  EXPECT_TRUE(s.OnlyUpperCaseBases(2, 2));
  EXPECT_FALSE(s.OnlyUpperCaseBases(1, 2));
  EXPECT_TRUE(s.ContainsOnlyBasesSafe(0, 4));
  EXPECT_FALSE(s.ContainsOnlyBasesSafe(3, 2));
  EXPECT_FALSE(s.ContainsOnlyBasesSafe());
  EXPECT_TRUE(MakeSequence("ACgt").ContainsOnlyBasesSafe());
  EXPECT_TRUE(s.ContainsNonBaseSafe(3, 2));
  EXPECT_FALSE(s.ContainsNonBaseSafe(0, 4));

  // Ranges reaching outside are clipped; negative counts are empty.
  EXPECT_TRUE(s.OnlyUpperCaseBases(2, -5));
  // (-3, 5) clips to indices 0 to 1, "ac", and passes; (-3, 8) reaches the N at 4 and fails. A
  // start of 4 with INT_MAX still covers only "Nn", with no overflow.
  EXPECT_TRUE(s.ContainsOnlyBasesSafe(-3, 5));
  EXPECT_FALSE(s.ContainsOnlyBasesSafe(-3, 8));
  EXPECT_TRUE(s.ContainsOnlyBasesSafe(6, 1000));
  EXPECT_FALSE(s.ContainsNonBaseSafe(100, 5));
  EXPECT_TRUE(s.ContainsNonBaseSafe(4, 2147483647));
  EXPECT_TRUE(s.OnlyUpperCaseBases(-2147483647 - 1, -1));
}

TEST(SequenceTransforms, CaseComplementAndNify) {
  struct Case {
    std::string input;
    void (Sequence::*transform)();
    std::string expected;
  };
  const std::vector<Case> cases = {
      // Each letter keeps its case: A gives T, as in the Complement row below.
      {"AcN*g", &Sequence::ReverseComplement, "c*NgT"},
      {"ACGTN-", &Sequence::Complement, "TGCAN-"},
      {"acgtnX", &Sequence::Complement, "tgcanX"},
      {"AcXN*t", &Sequence::Nify, "Acnnnt"},
      {"AC*g", &Sequence::Reverse, "g*CA"},
      {"AcN*[z", &Sequence::ToLowerCase, "acn*[z"},
      {"aCn*{Z", &Sequence::ToUpperCase, "ACN*{Z"},
  };
  for (const Case& c : cases) {
    Sequence s = MakeSequence(c.input, "n", "d");
    // The padding maps are filled first, so the check that no transform changes them compares real
    // contents.
    s.ComputeDepadded2Padded();
    const Sequence before = s;
    (s.*c.transform)();
    EXPECT_EQ(Bases(s), c.expected) << c.input;
    EXPECT_EQ(s.mName, "n");
    EXPECT_EQ(s.mDescription, "d");
    // The maps are caches that no transform keeps current.
    EXPECT_EQ(s.mPadded2Depadded, before.mPadded2Depadded) << c.input;
    EXPECT_EQ(s.mDepadded2Padded, before.mDepadded2Padded) << c.input;
  }
}

TEST(SequenceTransforms, TrimMasksOnlyInsideTheSequence) {
  struct Case {
    long left, right;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {1, 8, "XXGTACGTXX"},
      {-1, 10, "ACGTACGTAC"},
      {0, 9, "XCGTACGTAX"},
      {20, -1, "XXXXXXXXXX"},
      {-5, 0, "XXXXXXXXXX"},
      {-1, -3, "ACGTACGTAC"},
      {9223372036854775807L, 10, "XXXXXXXXXX"},
  };
  for (const Case& c : cases) {
    Sequence s = MakeSequence("ACGTACGTAC");
    // Positions up to left and from right onward become X: (1, 8) masks 0-1 and 8-9. A negative
    // right masks nothing on the right, a right of 0 masks everything, and a left of LONG_MAX
    // masks all without overflow.
    s.Trim(c.left, c.right);
    EXPECT_EQ(Bases(s), c.expected) << c.left << "," << c.right;
  }
  Sequence empty;
  empty.Trim(3, 0);
  EXPECT_TRUE(empty.empty());
}

TEST(SequenceTransforms, ComputeGCStatsLowerCasesAndCounts) {
  Sequence s = MakeSequence("ACGcg*");
  int length = -1, gc = -1, cpg = -1;
  // The bases are lower-cased in place first. The length counts every character, '*' included (6),
  // gc counts c and g (4), and cpg counts "cg" pairs, at 1-2 and 3-4 in "acgcg*" (2).
  s.ComputeGCStats(length, gc, cpg);
  EXPECT_EQ(length, 6);
  EXPECT_EQ(gc, 4);
  EXPECT_EQ(cpg, 2);
  EXPECT_EQ(Bases(s), "acgcg*");

  Sequence one = MakeSequence("c");
  one.ComputeGCStats(length, gc, cpg);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(gc, 1);
  EXPECT_EQ(cpg, 0);
}

TEST(SequenceOutput, PrintAndCopy) {
  const Sequence s = MakeSequence("AC", "c1", "x");
  std::ostringstream printed, bases;
  // Print writes the name and description on one line and then the bases; PrintSeq writes only the
  // bases.
  s.Print(printed);
  s.PrintSeq(bases);
  EXPECT_EQ(printed.str(), "c1 x\nAC\n");
  EXPECT_EQ(bases.str(), "AC\n");

  std::string text = "pre";
  // CopyToString appends to the caller's text.
  s.CopyToString(text);
  EXPECT_EQ(text, "preAC");
  char buffer[4] = {'z', 'z', 'z', 'z'};
  // The bases and a terminating NUL, three bytes here, are written from the start of the caller's
  // buffer.
  s.CopyToCString(buffer);
  EXPECT_STREQ(buffer, "AC");
}
