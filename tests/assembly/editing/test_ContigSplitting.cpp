// Change points, read sets, splitting a contig, moving reads into a new
// contig, and removing tails.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "AceFile.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "RandomContig.h"
#include "ReadArrays.h"
#include "editing/GoodMates.h"

using handmade::HandRead;
using handmade::MakeContig;
using std::string;
using std::vector;
using testsupport::StreamCapture;

namespace {

string Bases(int n) { return string(static_cast<std::size_t>(n), 'A'); }

// A read on 0-based columns first..last.
HandRead On(const string& name, int first, int last, char flag = 'U', const string& ds = "") {
  return {name, first + 1, Bases(last - first + 1), flag, ds};
}

// Fills the template cache, as the template span does.
void RefreshTemplates(Contig& c) {
  vector<int> span;
  c.GetTemplateSpan(span);
}

Contig Indexed(const string& consensus, const vector<HandRead>& reads) {
  Contig c = MakeContig(consensus, reads);
  c.RebuildTemplateInfo();
  RefreshTemplates(c);
  return c;
}

}  // namespace

// ---- Change points --------------------------------------------------------------

TEST(FindConsensusChangePoints, ColumnsOfTheNamedReadsClampedToTheConsensus) {
  struct Case {
    int columns;
    vector<string> names;
    int first, last;
    string errors;
  };
  const vector<Case> cases = {
      {20, {"mid"}, 3, 8, ""},
      {20, {"mid", "left"}, 0, 8, ""},
      {20, {"right", "mid"}, 3, 19, ""},
      {20,
       {"x", "y"},
       19,
       0,
       "ERROR: mReadIdxMap does not contain x\nERROR: mReadIdxMap does not contain y\n"},
      {20, {}, 19, 0, ""},
      {0, {"mid"}, -1, -1, ""},
  };
  for (const auto& k : cases) {
    Contig c = Indexed(Bases(k.columns), {On("mid", 3, 8), On("left", -2, 4), On("right", 15, 30)});
    int first = 99, last = 99;
    vector<string> names = k.names;
    StreamCapture err(std::cerr);
    c.FindConsensusChangePoints(names, first, last);
    EXPECT_EQ(first, k.first);
    EXPECT_EQ(last, k.last);
    EXPECT_EQ(err.Text(), k.errors);
  }
}

// ---- Read sets ---------------------------------------------------------------------

TEST(FindReadSets, EachReadGoesToOneSetByItsColumnsAndMate) {
  struct Case {
    int first, last;
    bool goodMate;
    string set;
  };
  const vector<Case> cases = {
      {12, 15, false, "middle"}, {12, 15, true, "middle"}, {5, 12, true, "left"},
      {5, 12, false, "middle"},  {18, 30, true, "right"},  {18, 30, false, "middle"},
      {5, 30, true, "right"},    {5, 30, false, "middle"}, {0, 9, false, "left"},
      {0, 9, true, "left"},      {21, 30, false, "right"}, {10, 10, false, "middle"},
      {20, 25, true, "right"},   {3, 10, true, "left"},
  };
  for (const auto& k : cases) {
    // The mate lies right of everything, 'C' for a good pair and 'U' for a bad one.
    Contig c = Indexed(Bases(60), {On("x", k.first, k.last, 'U', "TEMPLATE: t"),
                                   On("mate", 40, 49, k.goodMate ? 'C' : 'U', "TEMPLATE: t")});
    vector<string> left{"stale"}, middle, right;
    StreamCapture err(std::cerr);
    c.FindReadSets(10, 20, left, middle, right);
    EXPECT_EQ(err.Text(), "");
    EXPECT_EQ(right.back(), "mate");
    const vector<string>& expected = k.set == "left" ? left : (k.set == "middle" ? middle : right);
    EXPECT_EQ(expected.front(), "x") << k.first << ".." << k.last << " " << k.goodMate;
    EXPECT_EQ(left.size() + middle.size() + right.size(), 2u);
  }
}

// The mate answer comes from the template cache as it stands.
TEST(FindReadSets, AStaleCacheDecides) {
  Contig c = MakeContig(
      Bases(60), {On("x", 5, 12, 'U', "TEMPLATE: t"), On("mate", 40, 49, 'C', "TEMPLATE: t")});
  c.RebuildTemplateInfo();
  vector<string> left, middle, right;
  c.FindReadSets(10, 20, left, middle, right);
  EXPECT_EQ(middle, vector<string>{"x"});  // no records yet: no good mate
  RefreshTemplates(c);
  c.FindReadSets(10, 20, left, middle, right);
  EXPECT_EQ(left, vector<string>{"x"});
}

TEST(FindReadSets, OneListGivenTwiceIsReported) {
  Contig c = Indexed(Bases(40), {On("a", 0, 5), On("b", 12, 15), On("c", 25, 30)});
  vector<string> shared, right;
  StreamCapture err(std::cerr);
  c.FindReadSets(10, 20, shared, shared, right);
  EXPECT_EQ(err.Text(),
            "ERROR: Left+Middle+Right=5 mReads.size=3\n"
            "ERROR: Left = 2\tMiddle=2\tRight=1\n");
}

// The one-pass mate answers are HasGoodMateInContig's, read for read.
TEST(GoodMates, AnswerAsHasGoodMateInContig) {
  std::mt19937 random(77);
  int good = 0;
  for (int round = 0; round < 50; ++round) {
    randomcontig::Shape shape;
    shape.names = 40;
    Contig c = randomcontig::Make(random, shape);
    const editing::GoodMates mates(c);
    for (int n = 0; n < shape.names + 3; ++n) {
      const string name = "read" + std::to_string(n);
      EXPECT_EQ(mates.HasGoodMate(name), c.HasGoodMateInContig(name)) << name;
      good += mates.HasGoodMate(name) ? 1 : 0;
    }
  }
  EXPECT_GT(good, 0);
}
