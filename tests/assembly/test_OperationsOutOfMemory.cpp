// Every public operation of Contig and AceFile, and the free functions of
// AceFile.h, run once for each allocation it makes, that allocation failing,
// on a hand-made contig and on contigs and files of real assemblers: no
// exception leaves it; at most one line says it was abandoned, naming the
// operation called (a step shared with other operations never speaks for
// itself); and an abandoned operation gives its failure result. Children
// under an address-space limit show the same for arrays too large to hold.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "AllocationLimit.h"
#include "CLibraryAdditions.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "ReadArrayChecks.h"
#include "ReadArrays.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"

namespace {

using std::string;
using std::vector;
using testsupport::FailingAllocation;
using testsupport::HandRead;
using testsupport::QuietCapture;
using testsupport::ReadOn;

// The tail of the one line an abandoned operation writes on standard error; Sweep expects it to
// follow "ERROR: " and the operation's name.
constexpr char kAbandoned[] = ": out of memory; the operation was abandoned.\n";
// Put into the result slots beforehand, so a run that writes no result shows.
constexpr long kUnset = -99;
// Room for what one run writes on each standard stream.
constexpr std::size_t kCaptureBytes = std::size_t{64} << 10;

// Search resumes one character past each match, so matches may overlap: "aa" in "aaa" counts 2.
std::size_t Count(const string& text, const string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// ---------------------------------------------------------------------------
// The inputs, made once.

// Names longer than a short string holds: copying one allocates.
string LongName(const string& stem) { return stem + "_with_a_long_read_name"; }

// Sixty columns and twenty reads: proper pairs, a badly oriented pair, a
// template of three reads, whole-genome-shotgun and BAC reads, and one read
// whose template is not recorded yet; each read with qualities, a trim and a
// QA line.
Contig HandMade() {
  vector<HandRead> layout;
  // Six pairs: forward read t on columns 2t to 2t+14, reverse read on 2t+24 to 2t+38; for t = 2
  // the reverse read is 'U', the badly oriented pair. For t = 0 that gives f0 on 0..14 and r0 on
  // 24..38.
  for (int t = 0; t < 6; ++t) {
    const string templ = " TEMPLATE: " + LongName("t" + std::to_string(t));
    layout.push_back(ReadOn(LongName("f" + std::to_string(t)), 2 * t, 2 * t + 14, 'U',
                            templ + " DIRECTION: fwd INSERT_SIZE: 40"));
    layout.push_back(ReadOn(LongName("r" + std::to_string(t)), 2 * t + 24, 2 * t + 38,
                            t == 2 ? 'U' : 'C', templ + " DIRECTION: rev"));
  }
  // Three reads of one template on the same columns, with complements U, C and C.
  for (const char complement : {'U', 'C', 'C'})
    layout.push_back(ReadOn(LongName(string("triple") + complement), 30, 48, complement,
                            " TEMPLATE: triple DIRECTION: fwd"));
  // Two whole-genome-shotgun reads and two BAC reads, the second of them complemented.
  layout.push_back(ReadOn("gnl|ti|1000000000001_wgs", 5, 30));
  layout.push_back(ReadOn("gnl|ti|1000000000002_wgs", 40, 59));
  layout.push_back(ReadOn("ABCDE1F2345_bac_read_name", 3, 50));
  layout.push_back(ReadOn("ABCDE1F2346_bac_read_name", 10, 57, 'C'));
  // Sixty bases with a pad at column 20 and column 33 set to 'C'.
  string consensus = testsupport::Bases(60);
  consensus[20] = '*';
  consensus[33] = 'C';
  Contig contig = testsupport::MakeContig(consensus, layout);
  contig.mName = LongName("handmade");
  // Read 7 is masked at its start and differs from the consensus at a
  // column of quality 20 or more.
  contig.mReads[7][0] = 'x';
  // The layout alternates f and r, so read 7 is r3.
  contig.mReads[7][5] = 'G';
  // The last read's template is left for RecordTemplateInfo.
  Sequence late = testsupport::MakeSequence(testsupport::Bases(10), LongName("late"),
                                            " TEMPLATE: " + LongName("late") + " DIRECTION: fwd");
  // Appended after MakeContig, this read is the last one and is left out of the template caches
  // MakeContig builds.
  readarrays::AppendRead(contig, {std::move(late), 45, 'U'});
  // Quality 30 on every column but the pad column 20, which gets 0.
  contig.mConsensusQuality = testsupport::MakeQuality(vector<int>(60, 30));
  contig.mConsensusQuality[20] = 0;
  // Each read, the appended one included, gets quality 25 per base, a trim over its whole length
  // and one QA line, so these arrays stay parallel to mReads.
  for (const Sequence& read : contig.mReads) {
    contig.mReadQuality.push_back(testsupport::MakeQuality(vector<int>(read.size(), 25)));
    contig.mReadTrimStart.push_back(0);
    contig.mReadTrimEnd.push_back(static_cast<int>(read.size()) - 1);
    contig.mQALines.push_back("QA 1 5 1 5");
  }
  // Counted after the append, so the count takes in the late read.
  contig.mNumReads = static_cast<int>(contig.mReads.size());
  contig.mNumPaddedBases = contig.size();
  // Base segments are derived last, from the final reads.
  contig.ComputeSyntheticBS();
  return contig;
}

// The assembly every operation starts from: the hand-made contig, then the
// two contigs of biopython/contig1.ace (repeated read name, masked bases, a
// negative align start), indexed, with qualities forced, trims, template
// caches and statistics.
void Build(AceFile& ace) {
  // The fixture's two contigs load first; inserting the hand-made one at the front makes it contig
  // 0 and the fixture's contigs 1 and 2.
  testsupport::LoadAce(ace, testsupport::Fixture("biopython/contig1.ace"));
  ace.insert(ace.begin(), HandMade());
  // insert does not update the count, so it is set by hand before the index is built.
  ace.mNumContigs = ace.size();
  ace.CleanInitFromContigs();
  ace.CopyBQToQuality();
  ace.AddFakeQualityValues();
  ace.CalculateReadTrims(20);
  ace.CalculateBACContigTrims(20);
  // Called only for the template caches it fills; the span itself is thrown away.
  for (Contig& contig : ace) {
    vector<int> span;
    contig.GetTemplateSpan(span);
  }
  ace.ComputeAllContigStats();
}

// Built once, on first call, by the comma expression that initialises the static flag; SweepAll
// calls it before any allocation is armed, so building it never meets a failing allocation.
const AceFile& Assembly() {
  static AceFile assembly;
  static const bool built = (Build(assembly), true);
  static_cast<void>(built);
  return assembly;
}

// The text of the project of the consed fixture, and its quality file.
const string& AceText() {
  // Read once and kept for every run.
  static const string text = testsupport::ReadFile(
      testsupport::Fixture("bioperl/consed_project/test_project.fasta.screen.ace.1"));
  return text;
}
const string& QualPath() {
  static const string path =
      testsupport::Fixture("bioperl/consed_project/test_project.fasta.screen.qual");
  return path;
}
// Copies named PREFIX.ace and PREFIX.qual, for the reader that takes a prefix.
const string& Prefix() {
  // Writes guarded.qual and guarded.ace once, then drops the four characters ".ace" to leave the
  // prefix.
  static const string prefix = [] {
    testsupport::WriteFile("guarded.qual", testsupport::ReadFile(QualPath()));
    const string ace = testsupport::WriteFile("guarded.ace", AceText());
    return ace.substr(0, ace.size() - 4);
  }();
  return prefix;
}

// The first record line of `key` in `text` (a later line starting with `key`
// followed by a blank or the line end), and the text after it; both empty,
// and the test failed, when there is no such line.
std::pair<string, string> LineAndRest(const string& text, const string& key) {
  // Matching "\n" + key skips the text's first line, and a key that merely begins a longer token
  // is passed over. For key "CO" in "AS 1\nCO c1 5\nBQ\n" the result is "CO c1 5" and "BQ\n".
  const string lineStart = "\n" + key;
  for (std::size_t at = text.find(lineStart); at != string::npos;
       at = text.find(lineStart, at + 1)) {
    const std::size_t begin = at + 1;
    const std::size_t after = begin + key.size();
    if (after < text.size() && text[after] != ' ' && text[after] != '\n') continue;
    const std::size_t end = text.find('\n', begin);
    // A last line with no newline gives an empty rest.
    if (end == string::npos) return {text.substr(begin), ""};
    return {text.substr(begin, end - begin), text.substr(end + 1)};
  }
  ADD_FAILURE() << "no " << key << " line in the text";
  return {};
}

// ---------------------------------------------------------------------------
// What one operation runs on: made afresh for every run, before the failing
// allocation is armed, so that only the operation allocates.

struct World {
  World() {
    const AceFile& from = Assembly();
    // Assigns only the vector of contigs, then the listed members one by one; the stream and any
    // other member keep their defaults.
    ace.std::vector<Contig>::operator=(from);
    ace.mContigQualities = from.mContigQualities;
    ace.mReadContigs = from.mReadContigs;
    ace.mNumContigs = from.mNumContigs;
    ace.mNumReads = from.mNumReads;
    ace.mTotalLength = from.mTotalLength;
    ace.mTotalTrimmedLength = from.mTotalTrimmedLength;
    // Set to -1 so that a failure check can tell figures left untouched from figures a statistics
    // pass wrote.
    ace.mN50 = -1;  // figures an abandoned statistics pass leaves as they are
    ace.mAverageCoverage = -1;
  }
  // Indexes the contig chosen by c, with no bounds check.
  Contig& contig() { return ace[static_cast<std::size_t>(c)]; }
  const Contig& contig() const { return ace[static_cast<std::size_t>(c)]; }

  AceFile ace;
  int c = 0;  // the contig a Contig operation runs on
  Contig piece, middle, right;
  // Outputs that hold something beforehand, so that an output left empty,
  // or as it was, shows.
  vector<int> array{-7};
  // Like array, seeded with -7 so an output that is cleared or left alone can be told apart.
  vector<int> second{-7};
  vector<TemplateInfo> records{TemplateInfo{}};
  Int2IntMap starts, ends;
  // A sequence of "GG" named "before" with description "was"; GetTrimmedDepadded's failure check
  // expects all three unchanged.
  Sequence sequence = testsupport::MakeSequence("GG", "before", "was");
  SequenceQuality quality = testsupport::MakeQuality({1}, "before");
  std::ostringstream output;
  // Arguments. A string an operation takes by value is moved in: the copy is
  // the caller's, made before the call.
  string name, path, line;
  vector<string> names, remove, move, left, inMiddle, inRight, removed;
  vector<int> list, regionStarts{11, 24}, regionEnds{19, 26}, regionContigs{0, 0};
  SequenceVector reads;
  SequenceQualityVector quals;
  vector<char> flags;
  std::istringstream input;
  int slot = 0;
  // The results.
  long number = kUnset;
  string text = "unset";
  char base = '?';
  int value = kUnset;
};

// One row of a table: the name its abandon line must carry, an optional setup, the call itself and
// the check of its failure result.
struct Operation {
  string name;  // as its abandon line names it
  // Readies the world beyond the common start; may be empty.
  std::function<void(World&)> prepare;
  std::function<void(World&)> run;
  // Checks the failure result of an abandoned run; empty for an operation
  // that allocates nothing, or whose failure result is only its line.
  std::function<void(const World&)> failure;
};

// Failure results.
auto EmptyArray() {
  // The array, seeded with -7, must come back empty after an abandoned run.
  return [](const World& w) { EXPECT_TRUE(w.array.empty()); };
}
auto Number(long expected) {
  return [expected](const World& w) { EXPECT_EQ(w.number, expected); };
}
auto EmptyText() {
  return [](const World& w) { EXPECT_EQ(w.text, ""); };
}
auto Inconsistent() {
  return [](const World& w) { EXPECT_FALSE(w.ace.mConsistent); };
}
// Each contig's arrays, index and template maps agree.
auto HoldsTogether() {
  // Every contig the world holds, the spare ones and the whole assembly, must still pass the
  // stage-kAsRead agreement check, named by contig on failure.
  return [](const World& w) {
    for (const Contig* c : {&w.contig(), &w.piece, &w.middle, &w.right})
      EXPECT_EQ(readarrays::FirstDisagreement(*c, readarrays::Stage::kAsRead), "") << c->mName;
    for (const Contig& c : w.ace)
      EXPECT_EQ(readarrays::FirstDisagreement(c, readarrays::Stage::kAsRead), "") << c.mName;
  };
}
auto ContigAsItWas() {
  return [](const World& w) {
    // Compares against the shared assembly, from which each World copies its contigs, so any
    // change the abandoned run left behind shows.
    EXPECT_EQ(testsupport::FirstDifference(w.contig(), Assembly()[w.c]), "");
  };
}

// Runs `op` once for each allocation it makes, that allocation failing, and
// once more with none failing; returns the number of allocations.
long Sweep(const Operation& op, int contig) {
  long abandoned = 0;
  for (long n = 0;; ++n) {
    // A fresh world per run, made before the failure is armed, so none of its own allocations is
    // counted.
    auto world = std::make_unique<World>();
    world->c = contig;
    if (op.prepare) op.prepare(*world);
    bool failed = false;
    bool threw = false;
    string err;
    {
      // Both streams are captured so the runs print nothing and the abandon lines on standard
      // error can be counted.
      QuietCapture out(std::cout, kCaptureBytes);
      QuietCapture errCapture(std::cerr, kCaptureBytes);
      {
        FailingAllocation failing(n);
        try {
          op.run(*world);
        } catch (...) {
          threw = true;
        }
        // Read while the guard still lives: it tells whether the chosen allocation was reached at
        // all.
        failed = failing.Failed();
      }
      err = errCapture.Text();
    }
    // An exception ends this operation's sweep at once, since later runs would only repeat it.
    if (threw) {
      ADD_FAILURE() << op.name << " let an exception out at allocation " << n;
      return n;
    }
    const std::size_t lines = Count(err, kAbandoned);
    // One abandon line at most, and only when an allocation really failed.
    EXPECT_LE(lines, failed ? 1u : 0u) << op.name << ", allocation " << n << ":\n" << err;
    // Every abandon line must carry this operation's name, so a shared step that writes its own
    // name fails here.
    EXPECT_EQ(Count(err, "ERROR: " + op.name + kAbandoned), lines)
        << op.name << ", allocation " << n << ":\n"
        << err;
    // The failure result is checked only on runs that reported abandoning.
    if (lines == 1 && op.failure) {
      SCOPED_TRACE(op.name + ", allocation " + std::to_string(n));
      op.failure(*world);
    }
    abandoned += static_cast<long>(lines);
    // A run in which no allocation failed means every allocation has had its turn, and n is their
    // count.
    if (!failed) {
      // A guarded operation that allocates is abandoned by most failures.
      if (n > 0 && op.failure) {
        EXPECT_GT(abandoned, 0) << op.name;
      }
      return n;
    }
  }
}

// Builds the shared inputs before the first run, so their allocations are never armed, and sweeps
// each row on the chosen contig.
void SweepAll(const vector<Operation>& operations, int contig = 0) {
  // Every world holds the contigs of a real file.
  if (testsupport::SkipWithoutFixtures()) return;
  // The inputs made once are made before any allocation fails.
  Assembly();
  AceText();
  Prefix();
  for (const Operation& op : operations) Sweep(op, contig);
}

// ---------------------------------------------------------------------------
// The tables.

vector<Operation> ContigQueries() {
  // Read-only queries on one contig; those returning a number are cast into w.number, and only the
  // array- and text-filling ones have a failure check.
  return {
      {"size", nullptr, [](World& w) { w.number = w.contig().size(); }, nullptr},
      {"RecordTemplateInfo", nullptr,
       [](World& w) { w.contig().RecordTemplateInfo(w.contig().mNumReads - 1); }, HoldsTogether()},
      {"CalculateTrim", nullptr, [](World& w) { w.contig().CalculateTrim(20); }, nullptr},
      {"CalcCoverage", nullptr, [](World& w) { w.number = w.contig().CalcCoverage(12); }, nullptr},
      {"CalcCoverageTrimmed", nullptr,
       [](World& w) { w.number = w.contig().CalcCoverageTrimmed(12); }, nullptr},
      {"CalcP20Coverage", nullptr, [](World& w) { w.number = w.contig().CalcP20Coverage(12); },
       nullptr},
      {"GetCoverage", nullptr, [](World& w) { w.contig().GetCoverage(w.array); }, EmptyArray()},
      {"CalcAverageCoverage", nullptr,
       [](World& w) { w.number = static_cast<long>(w.contig().CalcAverageCoverage()); }, nullptr},
      {"CalcAverageTrimmedCoverage", nullptr,
       [](World& w) { w.number = static_cast<long>(w.contig().CalcAverageTrimmedCoverage()); },
       nullptr},
      {"CalcAverageP20Coverage", nullptr,
       [](World& w) { w.number = static_cast<long>(w.contig().CalcAverageP20Coverage()); },
       nullptr},
      {"CountP20Bases", nullptr, [](World& w) { w.number = w.contig().CountP20Bases(); }, nullptr},
      {"GetHQDescrepency", nullptr, [](World& w) { w.contig().GetHQDescrepency(w.array); },
       EmptyArray()},
      {"GetWGSBACCoverage", nullptr,
       [](World& w) { w.contig().GetWGSBACCoverage(w.array, w.second); },
       [](const World& w) {
         // Both depth arrays, each seeded with -7, must be emptied.
         EXPECT_TRUE(w.array.empty());
         EXPECT_TRUE(w.second.empty());
       }},
      {"GetMatchingBases", nullptr, [](World& w) { w.number = w.contig().GetMatchingBases(3); },
       nullptr},
      {"GetMatchingBasesTrimmed", nullptr,
       [](World& w) { w.number = w.contig().GetMatchingBasesTrimmed(3); }, nullptr},
      {"CountReadsMatching", [](World& w) { w.name = LongName("f"); },
       [](World& w) { w.number = w.contig().CountReadsMatching(std::move(w.name)); }, nullptr},
      {"AllReadsMatch", [](World& w) { w.name = LongName("f"); },
       [](World& w) { w.number = w.contig().AllReadsMatch(std::move(w.name)); }, nullptr},
      {"NoReadsMatch", [](World& w) { w.name = LongName("f"); },
       [](World& w) { w.number = w.contig().NoReadsMatch(std::move(w.name)); }, nullptr},
      {"GetTrimmedDepadded", nullptr, [](World& w) { w.contig().GetTrimmedDepadded(w.sequence); },
       [](const World& w) {
         // An abandoned depadding leaves the output sequence, its name and its description as
         // prepared.
         EXPECT_EQ(testsupport::Bases(w.sequence), "GG");
         EXPECT_EQ(w.sequence.mName, "before");
         EXPECT_EQ(w.sequence.mDescription, "was");
       }},
      {"GetNumReadsInWindow", nullptr,
       [](World& w) { w.number = w.contig().GetNumReadsInWindow(0, 40); }, nullptr},
      {"GetWindowReadName", nullptr,
       [](World& w) { w.text = w.contig().GetWindowReadName(0, 40, 3); }, EmptyText()},
      {"GetAlignedCharacters", nullptr,
       [](World& w) { w.text = w.contig().GetAlignedCharacters(0, 60, 30); }, EmptyText()},
      {"GetAlignedCharacter", nullptr,
       [](World& w) { w.number = w.contig().GetAlignedCharacter(3, 12); }, nullptr},
      {"HasMateInContig", [](World& w) { w.name = w.contig().mReads[1].mName; },
       [](World& w) { w.number = w.contig().HasMateInContig(std::move(w.name)); }, nullptr},
      {"HasGoodMateInContig", [](World& w) { w.name = w.contig().mReads[1].mName; },
       [](World& w) { w.number = w.contig().HasGoodMateInContig(std::move(w.name)); }, nullptr},
  };
}

vector<Operation> ContigTemplates() {
  // Both maps, each given key 1 beforehand, must be emptied.
  const auto startsAndEnds = [](const World& w) {
    EXPECT_TRUE(w.starts.empty());
    EXPECT_TRUE(w.ends.empty());
  };
  // The records the start and end maps are built from, and a key in each map.
  const auto records = [](World& w) {
    w.contig().GetTemplateInfo(w.records);
    w.starts[1] = 1;
    w.ends[1] = 1;
  };
  // The span and coverage operations must empty both the output array and the contig's template
  // cache.
  const auto arrayAndCache = [](const World& w) {
    EXPECT_TRUE(w.array.empty());
    EXPECT_TRUE(w.contig().mTemplateInfo.empty());
  };
  return {
      {"GetTemplateInfo", nullptr, [](World& w) { w.contig().GetTemplateInfo(w.records); },
       [](const World& w) { EXPECT_TRUE(w.records.empty()); }},
      {"ChooseBestTemplatePair",
       [](World& w) {
         // Three candidate reads, so the choice has more than one pair to weigh.
         w.list = {12, 13, 14};
       },
       [](World& w) { w.contig().ChooseBestTemplatePair(w.list, w.value); },
       [](const World& w) {
         // An abandoned choice empties the list and sets the chosen value to 0.
         EXPECT_TRUE(w.list.empty());
         EXPECT_EQ(w.value, 0);
       }},
      {"RebuildTemplateInfo", nullptr, [](World& w) { w.contig().RebuildTemplateInfo(); },
       [](const World& w) {
         // An abandoned rebuild leaves all four template lookups empty.
         const Contig& c = w.contig();
         EXPECT_TRUE(c.mReadIdxMap.empty() && c.mTemplateReads.empty() && c.mReadTemplate.empty() &&
                     c.mReadDirection.empty());
       }},
      {"BuildTemplateStartEnd", records,
       [](World& w) { w.contig().BuildTemplateStartEnd(w.records, w.starts, w.ends); },
       startsAndEnds},
      {"BuildBadTemplateStartEnd", records,
       [](World& w) { w.contig().BuildBadTemplateStartEnd(w.records, w.starts, w.ends); },
       startsAndEnds},
      {"BuildTemplateSpanStartEnd", records,
       [](World& w) { w.contig().BuildTemplateSpanStartEnd(w.records, w.starts, w.ends); },
       startsAndEnds},
      {"GetTemplateCoverage", nullptr, [](World& w) { w.contig().GetTemplateCoverage(w.array); },
       EmptyArray()},
      {"GetBadTemplateCoverage", nullptr,
       [](World& w) { w.contig().GetBadTemplateCoverage(w.array); }, arrayAndCache},
      {"GetTemplateSpan", nullptr, [](World& w) { w.contig().GetTemplateSpan(w.array); },
       arrayAndCache},
      {"TemplateCoverIsZero", nullptr,
       [](World& w) { w.number = w.contig().TemplateCoverIsZero(); }, Number(0)},
      {"PrintTemplateInfo", nullptr, [](World& w) { w.contig().PrintTemplateInfo(w.output); },
       nullptr},
  };
}

vector<Operation> ContigConsensusAndOutput() {
  // An abandoned vote gives a pad with quality 0.
  const auto unvoted = [](const World& w) {
    EXPECT_EQ(w.base, '*');
    EXPECT_EQ(w.value, 0);
  };
  return {
      {"ComputeConsensus", nullptr,
       [](World& w) { w.contig().ComputeConsensus(12, w.base, w.value); }, unvoted},
      {"ComputeConsensus2", nullptr,
       [](World& w) { w.contig().ComputeConsensus2(12, w.base, w.value); }, unvoted},
      {"ComputeConsensus", nullptr, [](World& w) { w.contig().ComputeConsensus(0, 59); },
       ContigAsItWas()},
      {"CreateConsensusForCopy", nullptr, [](World& w) { w.contig().CreateConsensusForCopy(); },
       ContigAsItWas()},
      {"ComputeSyntheticBS", nullptr, [](World& w) { w.contig().ComputeSyntheticBS(); },
       ContigAsItWas()},
      {"WriteAce", nullptr, [](World& w) { w.contig().WriteAce(w.output); }, nullptr},
      {"PrintBACTrimmedContig", nullptr,
       [](World& w) { w.number = w.contig().PrintBACTrimmedContig(w.output, 0); },
       [](const World& w) {
         // An abandoned print returns 0 and writes nothing.
         EXPECT_EQ(w.number, 0);
         EXPECT_EQ(w.output.str(), "");
       }},
      {"PrintAlignment", nullptr, [](World& w) { w.contig().PrintAlignment(w.output, 0, -1); },
       nullptr},
      {"PrintAlignmentWithQuality", nullptr,
       [](World& w) { w.contig().PrintAlignmentWithQuality(w.output, 0, -1); }, nullptr},
  };
}

vector<Operation> ContigEditing() {
  // A copy of contig 2 to merge or copy from, read names with one no read has ("absent"), and two
  // new reads with quality records of matching lengths.
  const auto pieces = [](World& w) {
    // Contig 2 is the second contig of the fixture file.
    w.piece = w.ace[2];
    w.names = {w.contig().mReads[2].mName, w.contig().mReads[5].mName, "absent"};
    w.remove = {w.contig().mReads[0].mName};
    w.move = {w.contig().mReads[4].mName, w.contig().mReads[6].mName};
    w.name = w.contig().mReads[3].mName;
    w.reads.push_back(testsupport::MakeSequence("ACGT", LongName("n1")));
    w.reads.push_back(testsupport::MakeSequence("GG", LongName("n2")));
    w.quals.push_back(testsupport::MakeQuality({1, 2, 3, 4}));
    w.quals.push_back(testsupport::MakeQuality({5, 6}));
    w.list = {3, 9};
    // One complement flag per new read.
    w.flags = {'U', 'C'};
  };
  return {
      {"RemoveRead", pieces, [](World& w) { w.contig().RemoveRead(std::move(w.name)); },
       HoldsTogether()},
      {"CopyRead", pieces, [](World& w) { w.contig().CopyRead(w.piece, std::move(w.name)); },
       HoldsTogether()},
      {"AddReads", pieces, [](World& w) { w.contig().AddReads(w.reads, w.quals, w.list); },
       HoldsTogether()},
      {"AddReads", pieces, [](World& w) { w.contig().AddReads(w.reads, w.list); }, HoldsTogether()},
      {"AddReadsNoBS", pieces, [](World& w) { w.contig().AddReadsNoBS(w.reads, w.list, w.flags); },
       HoldsTogether()},
      {"AddReadsNoBS", pieces, [](World& w) { w.contig().AddReadsNoBS(w.reads, w.list); },
       HoldsTogether()},
      {"CopyContig", pieces, [](World& w) { w.contig().CopyContig(w.piece); }, HoldsTogether()},
      {"FixupAlignStarts", nullptr,
       [](World& w) { w.contig().FixupAlignStarts(0, w.slot, w.value); }, nullptr},
      {"CopyConsensus", pieces, [](World& w) { w.middle.CopyConsensus(3, w.contig(), 0, 30); },
       HoldsTogether()},
      {"TrimPadTail", nullptr, [](World& w) { w.contig().TrimPadTail(); }, nullptr},
      // The columns of a list that places no read.
      {"FindConsensusChangePoints", pieces,
       [](World& w) { w.contig().FindConsensusChangePoints(w.names, w.slot, w.value); },
       [](const World& w) {
         // The change points fall back to the last column and 0.
         EXPECT_EQ(w.slot, w.contig().size() - 1);
         EXPECT_EQ(w.value, 0);
       }},
      {"FindReadSets", [](World& w) { w.left = w.inMiddle = w.inRight = {LongName("before")}; },
       [](World& w) { w.contig().FindReadSets(11, 19, w.left, w.inMiddle, w.inRight); },
       [](const World& w) {
         // Each list was seeded with one name and must be emptied.
         EXPECT_TRUE(w.left.empty());
         EXPECT_TRUE(w.inMiddle.empty());
         EXPECT_TRUE(w.inRight.empty());
       }},
      {"ReverseComplementContig", nullptr, [](World& w) { w.contig().ReverseComplementContig(); },
       HoldsTogether()},
      {"MergeContigRight", pieces, [](World& w) { w.contig().MergeContigRight(w.piece, 35); },
       HoldsTogether()},
      {"SplitContig", nullptr, [](World& w) { w.contig().SplitContig(11, 19, w.middle, w.right); },
       HoldsTogether()},
      {"SplitContigRight", pieces, [](World& w) { w.contig().SplitContigRight(w.names, w.right); },
       HoldsTogether()},
      {"SplitContigRight", pieces,
       [](World& w) { w.contig().SplitContigRight(w.remove, w.move, 10, 0, w.right); },
       HoldsTogether()},
      {"RemoveTails", nullptr, [](World& w) { w.contig().RemoveTails(8, 30, w.removed); },
       HoldsTogether()},
  };
}

vector<Operation> AssemblyReaders() {
  // A parser starts at the line of its key, with the rest of the text to
  // read, and fills a slot of its own.
  const auto at = [](const string& key) {
    return [key](World& w) {
      const auto [line, rest] = LineAndRest(AceText(), key);
      w.line = line;
      w.input.str(rest);
      w.ace.emplace_back();
      w.slot = w.ace.size() - 1;
    };
  };
  // An abandoned parse marks the assembly inconsistent and empties both the returned text and the
  // current line.
  const auto parserFailure = [](const World& w) {
    EXPECT_FALSE(w.ace.mConsistent);
    EXPECT_EQ(w.text, "");
    EXPECT_EQ(w.line, "");
  };
  // An abandoned open or batch gives -1, marks the assembly inconsistent and reports the stream as
  // ended.
  const auto streamEnded = [](const World& w) {
    EXPECT_EQ(w.number, -1);
    EXPECT_FALSE(w.ace.mConsistent);
    EXPECT_TRUE(w.ace.StreamEnded());
  };
  // Empties the assembly; the path drops "qual" from the quality path and appends "ace.1", naming
  // the fixture's ace file.
  const auto fresh = [](World& w) {
    w.ace.clear();
    w.ace.mNumContigs = 0;
    w.path = QualPath().substr(0, QualPath().size() - 4) + "ace.1";
  };
  return {
      {"AceFile::ParseCO", at("CO"),
       [](World& w) { w.text = w.ace.ParseCO(w.input, w.line, w.slot); }, parserFailure},
      {"AceFile::ParseBQ", at("BQ"),
       [](World& w) { w.text = w.ace.ParseBQ(w.input, w.line, w.slot); }, parserFailure},
      {"AceFile::ParseAF", at("AF"),
       [](World& w) { w.text = w.ace.ParseAF(w.input, w.line, w.slot); }, parserFailure},
      {"AceFile::ParseBS", at("BS"),
       [](World& w) { w.text = w.ace.ParseBS(w.input, w.line, w.slot); }, parserFailure},
      {"AceFile::ParseRD", at("RD"),
       [](World& w) { w.text = w.ace.ParseRD(w.input, w.line, w.slot); }, parserFailure},
      {"AceFile::Open", fresh, [](World& w) { w.number = w.ace.Open(std::move(w.path)); },
       streamEnded},
      {"AceFile::ReadContigBatch",
       [fresh](World& w) {
         // Opening happens in setup, so only the batch read's allocations are swept.
         fresh(w);
         w.ace.Open(w.path);
       },
       [](World& w) { w.number = w.ace.ReadContigBatch(); }, streamEnded},
      {"AceFile::Close",
       [fresh](World& w) {
         fresh(w);
         w.ace.Open(w.path);
       },
       [](World& w) {
         w.ace.Close();
         // Sums both stream flags into one number.
         w.number = w.ace.StreamOpened() + w.ace.StreamEnded();
       },
       nullptr},
      {"AceFile::Read", [](World& w) { w.input.str(AceText()); },
       [](World& w) { w.ace.Read(w.input); }, Inconsistent()},
      {"AceFile::Read", fresh, [](World& w) { w.ace.Read(w.path); }, Inconsistent()},
      {"AceFile::Read", fresh, [](World& w) { w.ace.Read(w.path, w.quals); }, Inconsistent()},
      {"AceFile::CleanInitFromContigs", nullptr, [](World& w) { w.ace.CleanInitFromContigs(); },
       Inconsistent()},
      {"AceFile::ReadAll", nullptr, [](World& w) { w.ace.ReadAll(Prefix()); }, Inconsistent()},
      {"AceFile::ReadAll", fresh, [](World& w) { w.ace.ReadAll(w.path, QualPath()); },
       Inconsistent()},
      {"AceFile::gzExists", [](World& w) { w.path = Prefix(); },
       [](World& w) { w.number = AceFile::gzExists(w.path); }, Number(0)},
      {"AceFile::FindNewestAce", [](World& w) { w.path = Prefix() + "."; },
       [](World& w) { w.number = AceFile::FindNewestAce(w.path); },
       [](const World& w) {
         // An abandoned search gives 0 and leaves the path argument as it was.
         EXPECT_EQ(w.number, 0);
         EXPECT_EQ(w.path, Prefix() + ".");
       }},
      {"AceFile::GetNextQuality",
       [](World& w) {
         // The whole quality file is the input.
         w.input.str(testsupport::ReadFile(QualPath()));
         readbuf[0] = '^';
       },
       [](World& w) { w.number = w.ace.GetNextQuality(w.input, w.quality); },
       [](const World& w) {
         EXPECT_EQ(w.number, 0);
         // An abandoned read leaves the quality record with no values, name or description.
         EXPECT_TRUE(w.quality.empty() && w.quality.mName.empty() &&
                     w.quality.mDescription.empty());
         EXPECT_FALSE(w.ace.mConsistent);
       }},
      {"AceFile::GetReadsQuality",
       [](World& w) {
         w.input.str(testsupport::ReadFile(QualPath()));
         // Qualities are cleared first, so reading them has records to fill.
         for (Contig& contig : w.ace) contig.mReadQuality.clear();
       },
       [](World& w) { w.ace.GetReadsQuality(w.input); }, Inconsistent()},
  };
}

vector<Operation> AssemblyQualities() {
  // Reads without quality records, for the operations that fill them; the
  // room of the records goes too, so that filling them allocates.
  const auto unfilled = [](World& w) {
    for (Contig& contig : w.ace) SequenceQualityVector().swap(contig.mReadQuality);
    SequenceQualityVector().swap(w.ace.mContigQualities);
    // Two records of 15 values named after the first two reads of contig 0, so they match reads
    // present.
    for (int r = 0; r < 2; ++r)
      w.quals.push_back(testsupport::MakeQuality(vector<int>(15, 30), w.ace[0].mReads[r].mName));
    // The single record AttachReadQuality takes.
    w.quality = w.quals[0];
  };
  // An abandoned index build leaves the read-to-contig index empty.
  const auto emptyIndex = [](const World& w) { EXPECT_TRUE(w.ace.mReadContigs.empty()); };
  return {
      {"BuildReadHash", nullptr, [](World& w) { w.ace.BuildReadHash(); }, emptyIndex},
      {"AddToReadHash", [](World& w) { w.ace.mReadContigs.clear(); },
       [](World& w) { w.ace.AddToReadHash(0, w.ace.size()); }, emptyIndex},
      {"AddReadsQuality", unfilled, [](World& w) { w.ace.AddReadsQuality(w.quals); },
       HoldsTogether()},
      {"CopyBQToQuality", unfilled, [](World& w) { w.ace.CopyBQToQuality(); }, nullptr},
      {"CopyBQToQuality", unfilled, [](World& w) { w.ace.CopyBQToQuality(1, 3); }, nullptr},
      {"AddFakeQualityValues", unfilled, [](World& w) { w.ace.AddFakeQualityValues(); },
       HoldsTogether()},
      {"AddFakeQualityValues", unfilled, [](World& w) { w.ace.AddFakeQualityValues(0, 2); },
       HoldsTogether()},
      {"SizeReadQualities", unfilled, [](World& w) { w.ace.SizeReadQualities(); }, HoldsTogether()},
      {"SizeReadQualities", unfilled, [](World& w) { w.ace.SizeReadQualities(1, 2); },
       HoldsTogether()},
      {"AttachReadQuality",
       [unfilled](World& w) {
         // Sized in setup, so attaching has slots to fill and only its own allocations are swept.
         unfilled(w);
         w.ace.SizeReadQualities();
       },
       [](World& w) { w.ace.AttachReadQuality(w.quality); }, HoldsTogether()},
      {"CalculateContigTrims", nullptr, [](World& w) { w.ace.CalculateContigTrims(20); }, nullptr},
      {"CalculateReadTrims", [](World& w) { SequenceQuality().swap(w.ace[0].mReadQuality[2]); },
       [](World& w) { w.ace.CalculateReadTrims(20); }, HoldsTogether()},
      {"CalculateReadTrims", [](World& w) { SequenceQuality().swap(w.ace[0].mReadQuality[2]); },
       [](World& w) { w.ace.CalculateReadTrims(20, 0, 1); }, HoldsTogether()},
      {"IsBACName", [](World& w) { w.name = w.ace[0].mReads[18].mName; },
       [](World& w) { w.number = w.ace.IsBACName(std::move(w.name)); }, nullptr},
      {"CalculateBACContigTrims", nullptr, [](World& w) { w.ace.CalculateBACContigTrims(20); },
       nullptr},
  };
}

vector<Operation> AssemblyStatisticsAndEditing() {
  // The array must keep its -7 seed when abandoned.
  const auto unchanged = [](const World& w) { EXPECT_EQ(w.array, vector<int>{-7}); };
  // The records keep the one entry World seeded them with.
  const auto recordsUnchanged = [](const World& w) { EXPECT_EQ(w.records.size(), 1u); };
  return {
      {"size", nullptr, [](World& w) { w.number = w.ace.size(); }, nullptr},
      {"ComputeAllContigStats", nullptr, [](World& w) { w.ace.ComputeAllContigStats(); },
       [](const World& w) {
         // Both figures stay at the -1 World set, not partly updated.
         EXPECT_EQ(w.ace.mN50, -1);
         EXPECT_EQ(w.ace.mAverageCoverage, -1);
       }},
      {"N50", nullptr, [](World& w) { w.number = w.ace.N50(); }, Number(0)},
      {"N50Trimmed", nullptr, [](World& w) { w.number = w.ace.N50Trimmed(); }, Number(0)},
      {"GetSortedSizes", nullptr, [](World& w) { w.ace.GetSortedSizes(w.array); }, unchanged},
      {"GetSortedSizesTrimmed", nullptr, [](World& w) { w.ace.GetSortedSizesTrimmed(w.array); },
       unchanged},
      {"CalcAverageCoverage", nullptr, [](World& w) { w.ace.CalcAverageCoverage(); }, nullptr},
      {"CalcAverageCoverageTrimmed", nullptr, [](World& w) { w.ace.CalcAverageCoverageTrimmed(); },
       nullptr},
      {"PrefixContigs", [](World& w) { w.name = LongName("p"); },
       [](World& w) { w.ace.PrefixContigs(w.name); },
       [](const World& w) {
         // Renaming is all or nothing: either every contig's name starts with the prefix, or none
         // does.
         const bool all = w.ace[0].mName.rfind(LongName("p"), 0) == 0;
         for (const Contig& c : w.ace) EXPECT_EQ(c.mName.rfind(LongName("p"), 0) == 0, all);
       }},
      {"RemoveContig", nullptr, [](World& w) { w.ace.RemoveContig(1); }, HoldsTogether()},
      {"GetContigsSharingTemplates", nullptr,
       [](World& w) { w.ace.GetContigsSharingTemplates(0, w.array); }, unchanged},
      {"FindTemplatesBetween", nullptr,
       [](World& w) { w.ace.FindTemplatesBetween(w.ace[0], w.ace[0], w.records); },
       recordsUnchanged},
      {"FindTemplatesBetween", nullptr,
       [](World& w) { w.ace.FindTemplatesBetween(0, 0, w.records); }, recordsUnchanged},
      {"MultiSplitContig", nullptr,
       [](World& w) { w.ace.MultiSplitContig(0, 0, w.regionStarts, w.regionEnds); },
       HoldsTogether()},
      {"AdjustSplitPoints",
       [](World& w) {
         // Two regions, split points 11 and 30, the second moved from World's 24.
         w.regionStarts = {11, 30};
       },
       [](World& w) {
         w.ace.AdjustSplitPoints(0, 0, 1, 2, w.regionStarts, w.regionEnds, w.regionContigs);
       },
       nullptr},  // never abandoned: see AdjustSplitPointsOutlivesEveryFailure
  };
}

// Scanning helpers free of any contig, each of which must abandon under its own name.
vector<Operation> FreeFunctions() {
  // The line is preloaded with a long string, so a search that finds nothing shows by emptying it.
  const auto search = [](World& w) {
    w.input.str(AceText());
    w.line = LongName("nothing here");
  };
  // Not finding the token gives 0 and an empty line.
  const auto notFound = [](const World& w) {
    EXPECT_EQ(w.number, 0);
    EXPECT_EQ(w.line, "");
  };
  return {
      {"ContainsWSPadded", [](World& w) { w.line = LongName("RD read"); },
       [](World& w) { w.number = ContainsWSPadded(w.line, "RD"); }, nullptr},
      {"FindToken", search, [](World& w) { w.number = FindToken(w.input, "BS", w.line); },
       notFound},
      {"FindTokenPlusWS", search,
       [](World& w) { w.number = FindTokenPlusWS(w.input, "BS", w.line); }, notFound},
      {"Ace_lt_int", nullptr, [](World& w) { w.number = Ace_lt_int(2, 1); }, nullptr},
  };
}

TEST(OperationsOutOfMemory, ContigQueriesOnAHandMadeContig) { SweepAll(ContigQueries(), 0); }
// Contig 1 is the first contig of the fixture file, so the queries also meet real read names and
// align starts.
TEST(OperationsOutOfMemory, ContigQueriesOnARealContig) { SweepAll(ContigQueries(), 1); }
TEST(OperationsOutOfMemory, ContigTemplates) { SweepAll(ContigTemplates(), 0); }
TEST(OperationsOutOfMemory, ContigConsensusAndOutputOnAHandMadeContig) {
  SweepAll(ContigConsensusAndOutput(), 0);
}
TEST(OperationsOutOfMemory, ContigConsensusAndOutputOnARealContig) {
  SweepAll(ContigConsensusAndOutput(), 1);
}
TEST(OperationsOutOfMemory, ContigEditing) { SweepAll(ContigEditing(), 0); }
TEST(OperationsOutOfMemory, AssemblyReaders) { SweepAll(AssemblyReaders()); }
TEST(OperationsOutOfMemory, AssemblyQualities) { SweepAll(AssemblyQualities()); }
TEST(OperationsOutOfMemory, AssemblyStatisticsAndEditing) {
  SweepAll(AssemblyStatisticsAndEditing());
}
TEST(OperationsOutOfMemory, FreeFunctions) { SweepAll(FreeFunctions()); }

// Ranking the pieces sorts in place when its buffer cannot be had, so no
// failing allocation abandons AdjustSplitPoints or changes what it carries.
TEST(OperationsOutOfMemory, AdjustSplitPointsOutlivesEveryFailure) {
  // Built before any allocation fails, as SweepAll does.
  Assembly();
  // Each run copies the world, arms a failure at the given allocation, and returns whether it was
  // reached along with the three region arrays.
  const auto run = [](long failAt) {
    World w;
    w.regionStarts = {11, 30};
    QuietCapture err(std::cerr, kCaptureBytes);
    bool failed = false;
    {
      FailingAllocation failing(failAt);
      w.ace.AdjustSplitPoints(0, 0, 1, 2, w.regionStarts, w.regionEnds, w.regionContigs);
      failed = failing.Failed();
    }
    EXPECT_EQ(err.Text(), "") << failAt;
    return std::make_pair(failed,
                          vector<vector<int>>{w.regionStarts, w.regionEnds, w.regionContigs});
  };
  // A negative index is never reached, so this run gives the result every failing run must match.
  const auto [anyFailed, carried] = run(-1);
  EXPECT_FALSE(anyFailed);
  EXPECT_EQ(carried[2][0], 0);  // region 0 is the one just split
  // Fails allocation 0, 1 and so on until a run reaches no failure.
  for (long n = 0;; ++n) {
    const auto [failed, result] = run(n);
    if (!failed) break;
    // Any failure reached must leave the arrays exactly as the run with none failing left them.
    EXPECT_EQ(result, carried) << "allocation " << n;
  }
}

// ---------------------------------------------------------------------------
// Under an address-space limit: arrays of a contig of 16,777,216 columns,
// whose depth sweeps alone take 128 MB, with 32 MB to spare.

constexpr bool kUnderAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// 1 << 24 columns is 16,777,216.
constexpr int kLongContigColumns = 1 << 24;

// The address space the process holds now, in bytes.
rlim_t AddressSpaceInUse() {
  // The first figure in statm is the process's total size in pages; times the page size it is
  // bytes.
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

struct LimitCase {
  const char* operation;
  // Runs the operation on a one-contig assembly; true when it gave its
  // failure result.
  std::function<bool(AceFile&)> run;
};

// Exit status 0 when the operation, under the limit, writes its one line and
// gives its failure result; 1 for another text, 2 for another result.
[[noreturn]] void UnderTheLimit(const LimitCase& k) {
  AceFile ace;
  ace.push_back(
      testsupport::MakeContig(string(static_cast<std::size_t>(kLongContigColumns), 'A'),
                              {ReadOn("a1", 0, 99, 'U', "TEMPLATE: t DIRECTION: fwd"),
                               ReadOn("a2", 1000, 1099, 'C', "TEMPLATE: t DIRECTION: rev")}));
  ace.mNumContigs = 1;
  // Caps the address space at what is held now plus 32 MiB, too little for the depth sweeps of
  // this contig.
  const rlim_t limit = AddressSpaceInUse() + (rlim_t{32} << 20);
  const rlimit bounds{limit, limit};
  // Set inside the death-test child, so the parent process keeps its own address space.
  setrlimit(RLIMIT_AS, &bounds);
  QuietCapture err(std::cerr);
  const bool failureResult = k.run(ace);
  int status = 0;
  // Bit 1 marks wrong text on standard error, bit 2 a wrong result; both give status 3.
  if (err.Text() != string("ERROR: ") + k.operation + kAbandoned) status |= 1;
  if (!failureResult) status |= 2;
  // Exits at once with the status, skipping destructors and exit handlers under the lowered limit.
  std::_Exit(status);
}

TEST(OperationsOutOfMemory, ArraysBeyondTheAddressSpaceEndWithTheirLine) {
  // The sanitizer's reserved shadow memory alone goes past the limit, so nothing could run.
  if (kUnderAddressSanitizer) GTEST_SKIP() << "the sanitizer reserves more than the limit";
  const vector<LimitCase> cases = {
      {"GetCoverage",
       [](AceFile& ace) {
         // Seeded with 1, so an emptied array shows the failure result.
         vector<int> coverage{1};
         ace[0].GetCoverage(coverage);
         return coverage.empty();
       }},
      {"GetWGSBACCoverage",
       [](AceFile& ace) {
         vector<int> wgs{1}, bac{1};
         ace[0].GetWGSBACCoverage(wgs, bac);
         return wgs.empty() && bac.empty();
       }},
      {"GetTemplateCoverage",
       [](AceFile& ace) {
         vector<int> coverage{1};
         ace[0].GetTemplateCoverage(coverage);
         return coverage.empty();
       }},
      {"AddFakeQualityValues",
       [](AceFile& ace) {
         ace.AddFakeQualityValues();
         // The one contig quality record must exist and be empty.
         return ace.mContigQualities.size() == 1 && ace.mContigQualities[0].empty();
       }},
  };
  // EXPECT_EXIT runs each case in its own child process, so each limit ends with its child.
  for (const LimitCase& k : cases)
    EXPECT_EXIT(UnderTheLimit(k), ::testing::ExitedWithCode(0), "") << k.operation;
}

}  // namespace
