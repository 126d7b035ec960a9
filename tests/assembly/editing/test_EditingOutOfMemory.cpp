// Running out of memory inside an editing operation: no exception leaves it,
// one line on standard error says it was abandoned, and no read is lost; an
// abandoned split or merge leaves every contig as it was. Each operation is
// run once for every allocation it makes, that allocation failing; and a
// merge whose consensus cannot be had ends with its message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "AllocationLimit.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "ReadArrayChecks.h"
#include "ReadArrays.h"

namespace {

using readarrays::FirstDisagreement;
using readarrays::Stage;
using std::string;
using std::vector;
using testsupport::FailingAllocation;
using testsupport::HandRead;
using testsupport::QuietCapture;
using testsupport::ReadOn;

std::size_t Count(const string& text, const string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

constexpr char kAbandoned[] = ": out of memory; the operation was abandoned.\n";

// What one run with a failing allocation left.
struct Outcome {
  long failing = 0;
  bool failed = false;
  string err;
};

// Runs `edit` on a state made by `make` once for each allocation it makes,
// that allocation failing, and hands each run to `check`; then once more
// with no allocation failing. A run says at most once that an operation was
// abandoned, and then names `operation`, the one called, whichever of its
// steps failed (the hashed tables take some failures in their stride: a table
// that cannot grow keeps its size); most failed runs say it. Returns the
// number of allocations.
template <class Make, class Edit, class Check>
long SweepFailures(const string& operation, Make make, Edit edit, Check check) {
  long abandoned = 0;
  for (long n = 0;; ++n) {
    auto state = make();
    Outcome run{n, false, ""};
    {
      QuietCapture out(std::cout);
      QuietCapture err(std::cerr);
      {
        FailingAllocation failing(n);
        try {
          edit(*state);
        } catch (...) {
          ADD_FAILURE() << "an exception left the operation at allocation " << n;
          return n;
        }
        run.failed = failing.Failed();
      }
      run.err = err.Text();
    }
    const std::size_t lines = Count(run.err, kAbandoned);
    EXPECT_LE(lines, run.failed ? 1u : 0u) << "allocation " << n << ":\n" << run.err;
    EXPECT_EQ(Count(run.err, "ERROR: " + operation + kAbandoned), lines)
        << "allocation " << n << ":\n"
        << run.err;
    abandoned += static_cast<long>(lines);
    check(*state, run);
    if (!run.failed) {
      EXPECT_GE(2 * abandoned, n) << "most failures should end the operation";
      return n;
    }
  }
}

// The reads of contigs as one set of (name, bases): no read lost, none doubled.
std::multiset<std::pair<string, string>> Reads(const vector<const Contig*>& contigs) {
  std::multiset<std::pair<string, string>> reads;
  for (const Contig* c : contigs)
    for (const Sequence& read : c->mReads) reads.emplace(read.mName, testsupport::Bases(read));
  return reads;
}

void ExpectHoldsTogether(const Contig& c, const Outcome& run) {
  EXPECT_EQ(FirstDisagreement(c, Stage::kAsRead), "")
      << c.mName << " after allocation " << run.failing << " failed";
}

SequenceVector TwoReads() {
  SequenceVector reads;
  reads.push_back(testsupport::MakeSequence("ACGT", "n1"));
  reads.push_back(testsupport::MakeSequence("GG", "n2"));
  return reads;
}

SequenceQualityVector TwoQualities() {
  SequenceQualityVector quals;
  quals.push_back(testsupport::MakeQuality({20, 20, 20, 20}));
  quals.push_back(testsupport::MakeQuality({20, 20}));
  return quals;
}

// Forty columns; three templates of two reads, each read with qualities,
// trims and a QA line; the pair t2 is badly oriented.
Contig Mated() {
  const vector<HandRead> layout = {
      ReadOn("a1", 0, 9, 'U', "TEMPLATE: t1 DIRECTION: fwd"),
      ReadOn("b1", 4, 15, 'U', "TEMPLATE: t2 DIRECTION: fwd"),
      ReadOn("a2", 12, 21, 'C', "TEMPLATE: t1 DIRECTION: rev"),
      ReadOn("c1", 14, 27, 'U', "TEMPLATE: t3 DIRECTION: fwd"),
      ReadOn("b2", 20, 33, 'U', "TEMPLATE: t2 DIRECTION: rev"),
      ReadOn("c2", 30, 39, 'C', "TEMPLATE: t3 DIRECTION: rev"),
  };
  Contig c = testsupport::MakeContig(testsupport::Bases(40), layout);
  c.mName = "m";
  c.mConsensusQuality = testsupport::MakeQuality(vector<int>(40, 30));
  for (std::size_t r = 0; r < c.mReads.size(); ++r) {
    c.mReadQuality.push_back(testsupport::MakeQuality(vector<int>(c.mReads[r].size(), 20)));
    c.mReadTrimStart.push_back(0);
    c.mReadTrimEnd.push_back(static_cast<int>(c.mReads[r].size()) - 1);
    c.mQALines.push_back("QA 1 5 1 5");
  }
  c.RebuildTemplateInfo();
  vector<int> span;
  c.GetTemplateSpan(span);  // the template cache the mate tests read
  c.mNumReads = static_cast<int>(c.mReads.size());
  return c;
}

// A contig, the pieces an edit may fill, and the lists the edits are given:
// made before the failing allocation is armed, so that only the operation
// allocates.
struct Pieces {
  Contig contig = Mated();
  Contig middle;
  Contig right;
  vector<string> names{"b2", "c2", "absent", "a2"};
  vector<string> remove{"a1"};
  vector<string> move{"c1", "c2"};
  vector<string> left, inMiddle, inRight, removed;
  SequenceVector reads = TwoReads();
  vector<int> starts{3, 9};
  SequenceQualityVector quals = TwoQualities();
  vector<char> flags{'C', 'U'};
};

std::unique_ptr<Pieces> MakePieces() { return std::make_unique<Pieces>(); }

// The contigs of `p` are as `make` made them.
template <class Make = decltype(&MakePieces)>
void ExpectAsMade(const Pieces& p, const Outcome& run, Make make = MakePieces) {
  const auto made = make();
  for (const auto& [now, then] :
       {std::pair{&p.contig, &made->contig}, std::pair{&p.middle, &made->middle},
        std::pair{&p.right, &made->right}})
    EXPECT_EQ(testsupport::FirstDifference(*now, *then), "")
        << now->mName << " changed, allocation " << run.failing << " failed";
}

}  // namespace

// Splits and moves: every read is in the contig or in a piece, whichever
// allocation fails (a read the edit drops may be gone), and each contig
// holds together; abandoned, they leave every contig as it was.
TEST(EditingOutOfMemory, SplitsLoseNoRead) {
  const Contig mated = Mated();
  const auto original = Reads({&mated});
  struct Case {
    const char* operation;
    std::function<void(Pieces&)> edit;
    std::set<string> dropped;
  };
  const vector<Case> cases = {
      {"SplitContig", [](Pieces& p) { p.contig.SplitContig(11, 19, p.middle, p.right); }, {}},
      {"SplitContigRight", [](Pieces& p) { p.contig.SplitContigRight(p.names, p.right); }, {}},
      {"SplitContigRight",
       [](Pieces& p) { p.contig.SplitContigRight(p.remove, p.move, 10, 0, p.right); },
       {"a1"}},
  };
  for (const Case& k : cases) {
    const long allocations =
        SweepFailures(k.operation, MakePieces, k.edit, [&](Pieces& p, const Outcome& run) {
          auto missing = original;
          for (const auto& read : Reads({&p.contig, &p.middle, &p.right})) {
            const auto found = missing.find(read);
            ASSERT_NE(found, missing.end()) << read.first << " doubled, allocation " << run.failing;
            missing.erase(found);
          }
          for (const auto& read : missing)
            EXPECT_EQ(k.dropped.count(read.first), 1u)
                << k.operation << " lost " << read.first << ", allocation " << run.failing;
          for (const Contig* c : {&p.contig, &p.middle, &p.right}) ExpectHoldsTogether(*c, run);
          if (Count(run.err, kAbandoned) > 0) ExpectAsMade(p, run);
        });
    EXPECT_GT(allocations, 20) << k.operation;
  }
}

// A merge copies: the other contig keeps its reads, and this one gains all of
// them or none; abandoned, it leaves both contigs as they were.
TEST(EditingOutOfMemory, AMergeCopiesAllReadsOrNone) {
  const auto make = [] {
    auto p = MakePieces();
    p->right = Mated();
    p->right.mName = "o";
    for (Sequence& read : p->right.mReads) read.mName += "o";
    p->right.RebuildTemplateInfo();
    return p;
  };
  SweepFailures(
      "MergeContigRight", make, [](Pieces& p) { p.contig.MergeContigRight(p.right, 35); },
      [make](Pieces& p, const Outcome& run) {
        const std::size_t reads = p.contig.mReads.size();
        EXPECT_TRUE(reads == 6 || reads == 12) << reads << " after " << run.failing;
        EXPECT_EQ(p.right.mReads.size(), 6u);
        ExpectHoldsTogether(p.contig, run);
        ExpectHoldsTogether(p.right, run);
        if (Count(run.err, kAbandoned) > 0) ExpectAsMade(p, run, make);
      });
}

// Removals take exactly the reads they report, and the other edits of one
// contig leave it holding together.
TEST(EditingOutOfMemory, EditsOfOneContigEndWithTheMessageAndHoldTogether) {
  struct Case {
    const char* operation;
    std::function<void(Pieces&)> edit;
  };
  const vector<Case> cases = {
      {"RemoveRead", [](Pieces& p) { p.contig.RemoveRead("b1"); }},
      {"RemoveTails", [](Pieces& p) { p.contig.RemoveTails(8, 30, p.removed); }},
      {"CopyRead", [](Pieces& p) { p.contig.CopyRead(p.right, "c1"); }},
      {"AddReads", [](Pieces& p) { p.contig.AddReads(p.reads, p.starts); }},
      {"CopyContig", [](Pieces& p) { p.contig.CopyContig(p.right); }},
      {"ReverseComplementContig", [](Pieces& p) { p.contig.ReverseComplementContig(); }},
      {"CopyConsensus", [](Pieces& p) { p.right.CopyConsensus(3, p.contig, 0, 30); }},
      {"FindReadSets",
       [](Pieces& p) { p.contig.FindReadSets(11, 19, p.left, p.inMiddle, p.inRight); }},
      {"FindConsensusChangePoints",
       [](Pieces& p) {
         int first = 0, last = 0;
         p.contig.FindConsensusChangePoints(p.names, first, last);
       }},
  };
  for (const Case& k : cases) {
    SweepFailures(k.operation, MakePieces, k.edit, [&](Pieces& p, const Outcome& run) {
      // A removal takes exactly the reads it reports.
      vector<string> names = testsupport::ReadNames(p.contig);
      names.insert(names.end(), p.removed.begin(), p.removed.end());
      if (string(k.operation) == "RemoveTails") {
        EXPECT_EQ(names.size(), 6u) << "allocation " << run.failing;
      }
      ExpectHoldsTogether(p.contig, run);
      ExpectHoldsTogether(p.right, run);
    });
  }
}

namespace {

// An assembly of two contigs, as the whole-file readers leave it, and the
// lists the edits are given.
struct Assembly {
  AceFile ace;
  vector<int> starts{11, 24};
  vector<int> ends{19, 26};
  vector<int> sharing;
  vector<TemplateInfo> records;
};

std::unique_ptr<Assembly> MatedAssembly() {
  auto assembly = std::make_unique<Assembly>();
  AceFile& ace = assembly->ace;
  ace.push_back(Mated());
  ace.push_back(Mated());
  ace[1].mName = "n";
  for (Sequence& read : ace[1].mReads) read.mName += "n";
  ace[1].RebuildTemplateInfo();
  ace.mNumContigs = 2;
  ace.mNumReads = 12;
  ace.CleanInitFromContigs();
  return assembly;
}

vector<const Contig*> ContigsOf(const AceFile& ace) {
  vector<const Contig*> contigs;
  for (const Contig& c : ace) contigs.push_back(&c);
  return contigs;
}

}  // namespace

// A multi-region split keeps the pieces it built when it is abandoned: with
// no piece short enough to discard, every read stays in the assembly.
TEST(EditingOutOfMemory, AMultiRegionSplitKeepsThePiecesItBuilt) {
  const auto original = Reads(ContigsOf(MatedAssembly()->ace));
  const long allocations = SweepFailures(
      "MultiSplitContig", MatedAssembly,
      [](Assembly& a) { a.ace.MultiSplitContig(0, 0, a.starts, a.ends); },
      [&](Assembly& a, const Outcome& run) {
        EXPECT_EQ(Reads(ContigsOf(a.ace)), original) << "allocation " << run.failing;
        for (const Contig& c : a.ace) ExpectHoldsTogether(c, run);
      });
  EXPECT_GT(allocations, 100);
}

TEST(EditingOutOfMemory, AssemblyEditsEndWithTheMessage) {
  struct Case {
    const char* operation;
    std::function<void(Assembly&)> edit;
  };
  const vector<Case> cases = {
      {"PrefixContigs", [](Assembly& a) { a.ace.PrefixContigs("p_"); }},
      {"GetContigsSharingTemplates",
       [](Assembly& a) { a.ace.GetContigsSharingTemplates(0, a.sharing); }},
      {"FindTemplatesBetween", [](Assembly& a) { a.ace.FindTemplatesBetween(0, 1, a.records); }},
  };
  for (const Case& k : cases) {
    SweepFailures(k.operation, MatedAssembly, k.edit, [&](Assembly& a, const Outcome& run) {
      for (const Contig& c : a.ace) ExpectHoldsTogether(c, run);
      // Every name changes, or none.
      if (string(k.operation) == "PrefixContigs" && run.failed) {
        const vector<string> names = testsupport::ContigNames(a.ace);
        EXPECT_TRUE(names == (vector<string>{"m", "n"}) || names == (vector<string>{"p_m", "p_n"}));
      }
    });
  }
}

// The first allocation of an operation fails: the line names it as the
// caller called it.
TEST(EditingOutOfMemory, TheLineNamesTheOperationCalled) {
  struct Case {
    string operation;
    std::function<void(Pieces&)> edit;
  };
  const vector<Case> cases = {
      {"SplitContig", [](Pieces& p) { p.contig.SplitContig(11, 19, p.middle, p.right); }},
      {"MergeContigRight", [](Pieces& p) { p.contig.MergeContigRight(p.right, 3); }},
      {"RemoveTails", [](Pieces& p) { p.contig.RemoveTails(8, 30, p.removed); }},
      {"RemoveRead", [](Pieces& p) { p.contig.RemoveRead("b1"); }},
  };
  for (const Case& k : cases) {
    auto p = MakePieces();
    QuietCapture err(std::cerr);
    {
      FailingAllocation failing(0);
      k.edit(*p);
    }
    EXPECT_EQ(err.Text(), "ERROR: " + k.operation + kAbandoned);
  }
}

// A merge at an offset that always fits, whose consensus columns cannot be
// had: it ends with its line and changes neither contig.
TEST(EditingOutOfMemory, AMergeWithoutRoomForItsColumnsChangesNothing) {
  Pieces p;
  p.right = Mated();
  for (Sequence& read : p.right.mReads) read.mName += "o";
  p.right.RebuildTemplateInfo();
  const Contig contigBefore = p.contig;
  const Contig otherBefore = p.right;
  QuietCapture err(std::cerr);
  {
    // The consensus, some 16 million columns, needs 64 MB of qualities.
    const testsupport::AllocationLimit limit(std::size_t{32} << 20);
    p.contig.MergeContigRight(p.right, (1 << 24) - 100);
  }
  EXPECT_EQ(err.Text(), string("ERROR: MergeContigRight") + kAbandoned);
  EXPECT_EQ(testsupport::FirstDifference(p.contig, contigBefore), "");
  EXPECT_EQ(testsupport::FirstDifference(p.right, otherBefore), "");
}

namespace {

// Pieces made with two pad columns at the end of the contig, for the trims
// to drop, and a contig of other reads in `middle`, for copies into a contig
// that holds reads.
std::unique_ptr<Pieces> PiecesWithPadTail() {
  auto p = MakePieces();
  p->contig.ConcatenateString("**");
  p->contig.mConsensusQuality.push_back(0);
  p->contig.mConsensusQuality.push_back(0);
  p->middle = Mated();
  p->middle.mName = "o";
  for (Sequence& read : p->middle.mReads) read.mName += "o";
  p->middle.RebuildTemplateInfo();
  return p;
}

// Where two states differ, as text; empty when they are the same.
string PiecesDifference(const Pieces& now, const Pieces& then) {
  for (const auto& [a, b] :
       {std::pair{&now.contig, &then.contig}, std::pair{&now.middle, &then.middle},
        std::pair{&now.right, &then.right}}) {
    const string difference = testsupport::FirstDifference(*a, *b);
    if (!difference.empty()) return b->mName + ": " + difference;
  }
  return now.removed == then.removed ? "" : "removed";
}

void ForgetReadMaps(Contig& contig) {
  contig.mReadIdxMap = String2IntMap();
  contig.mTemplateReads = String2IntMultiMap();
  contig.mReadTemplate = String2StringMap();
  contig.mReadDirection = Int2IntMap();
}

bool ReadMapsEmpty(const Contig& contig) {
  return contig.mReadIdxMap.empty() && contig.mTemplateReads.empty() &&
         contig.mReadTemplate.empty() && contig.mReadDirection.empty();
}

// What an abandoned edit may leave other than the state made: it turns
// `then`, the state made, into the state `now` is allowed to be.
using Partial = std::function<void(Pieces& now, Pieces& then)>;

// CopyRead: the destination's index and template maps may be left empty.
// Fresh maps on both sides: their bucket counts say nothing here.
void MapsMayBeEmpty(Contig Pieces::*destination, Pieces& now, Pieces& then) {
  if (!ReadMapsEmpty(now.*destination)) return;
  ForgetReadMaps(now.*destination);
  ForgetReadMaps(then.*destination);
}

}  // namespace

// Every other editing operation, abandoned at each allocation in turn, leaves
// the contigs it was given and the lists it fills as they were, or exactly
// what its header states.
TEST(EditingOutOfMemory, AbandonedEditsLeaveTheContigsAsTheyWere) {
  struct Case {
    const char* operation;
    std::function<void(Pieces&)> edit;
    Partial partial;  // none: the state made, exactly
  };
  const auto removeTails = [](Pieces& p) { p.contig.RemoveTails(8, 30, p.removed); };
  const vector<Case> cases = {
      {"RemoveRead", [](Pieces& p) { p.contig.RemoveRead("b1"); }, nullptr},
      {"RemoveTails", removeTails,
       [removeTails](Pieces& now, Pieces& then) {
         if (now.removed.empty()) return;
         // The reads gone as a completed call leaves them, the consensus
         // columns as they were.
         auto done = PiecesWithPadTail();
         removeTails(*done);
         static_cast<std::vector<char>&>(done->contig) = then.contig;
         done->contig.mConsensusQuality = then.contig.mConsensusQuality;
         done->contig.mNumPaddedBases = then.contig.mNumPaddedBases;
         then.contig = done->contig;
         then.removed = done->removed;
       }},
      {"CopyRead", [](Pieces& p) { p.contig.CopyRead(p.right, "c1"); },
       [](Pieces& now, Pieces& then) { MapsMayBeEmpty(&Pieces::right, now, then); }},
      {"CopyRead", [](Pieces& p) { p.contig.CopyRead(p.middle, "c1"); },
       [](Pieces& now, Pieces& then) { MapsMayBeEmpty(&Pieces::middle, now, then); }},
      {"AddReads", [](Pieces& p) { p.contig.AddReads(p.reads, p.starts); }, nullptr},
      {"AddReads", [](Pieces& p) { p.contig.AddReads(p.reads, p.quals, p.starts); }, nullptr},
      {"AddReadsNoBS", [](Pieces& p) { p.contig.AddReadsNoBS(p.reads, p.starts); }, nullptr},
      {"AddReadsNoBS", [](Pieces& p) { p.contig.AddReadsNoBS(p.reads, p.starts, p.flags); },
       nullptr},
      {"CopyContig", [](Pieces& p) { p.contig.CopyContig(p.middle); }, nullptr},
      {"CopyContig", [](Pieces& p) { p.contig.CopyContig(p.right); }, nullptr},
      {"CopyConsensus", [](Pieces& p) { p.right.CopyConsensus(3, p.contig, 0, 30); }, nullptr},
      {"CopyConsensus", [](Pieces& p) { p.contig.CopyConsensus(3, p.contig, 0, 30); }, nullptr},
      {"CreateConsensusForCopy", [](Pieces& p) { p.contig.CreateConsensusForCopy(); }, nullptr},
      {"ComputeConsensus", [](Pieces& p) { p.contig.ComputeConsensus(5, 30); }, nullptr},
      {"ReverseComplementContig", [](Pieces& p) { p.contig.ReverseComplementContig(); }, nullptr},
      {"TrimPadTail", [](Pieces& p) { p.contig.TrimPadTail(); }, nullptr},
      {"FixupAlignStarts",
       [](Pieces& p) {
         int low = 0, high = 0;
         p.contig.FixupAlignStarts(0, low, high);
       },
       nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.operation);
    SweepFailures(k.operation, PiecesWithPadTail, k.edit, [&](Pieces& p, const Outcome& run) {
      if (Count(run.err, kAbandoned) == 0) return;
      auto then = PiecesWithPadTail();
      if (k.partial) k.partial(p, *then);
      EXPECT_EQ(PiecesDifference(p, *then), "") << "allocation " << run.failing << " failed";
    });
  }
}

// The assembly edits, abandoned, leave every contig and the assembly's own
// records as they were.
TEST(EditingOutOfMemory, AbandonedAssemblyEditsLeaveItAsItWas) {
  struct Case {
    const char* operation;
    std::function<void(Assembly&)> edit;
  };
  const vector<Case> cases = {
      {"PrefixContigs", [](Assembly& a) { a.ace.PrefixContigs("p_"); }},
      {"RemoveContig", [](Assembly& a) { a.ace.RemoveContig(0); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.operation);
    SweepFailures(k.operation, MatedAssembly, k.edit, [&](Assembly& a, const Outcome& run) {
      if (Count(run.err, kAbandoned) == 0) return;
      const auto then = MatedAssembly();
      ASSERT_EQ(a.ace.size(), then->ace.size()) << "allocation " << run.failing;
      for (int c = 0; c < a.ace.size(); ++c)
        EXPECT_EQ(testsupport::FirstDifference(a.ace[c], then->ace[c]), "")
            << "allocation " << run.failing;
      EXPECT_EQ(a.ace.mContigQualities.size(), then->ace.mContigQualities.size());
      EXPECT_EQ(a.ace.mNumReads, then->ace.mNumReads);
      EXPECT_EQ(a.ace.mNumContigs, then->ace.mNumContigs);
    });
  }
}
