// Contig trims, read trims with masked ends, BAC names and BAC trims.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "OutputCapture.h"
#include "ReadArrays.h"

using testsupport::CaptureStderr;
using testsupport::GetCapturedStderr;

namespace {

using Values = std::vector<int>;

// Gives the contig one 'A' column per quality value, so the consensus and its quality have the
// same length.
Contig MakeContig(const std::string& name, const Values& consensusQuality) {
  Contig contig;
  contig.mName = name;
  contig.ConcatenateString(std::string(consensusQuality.size(), 'A'));
  contig.mConsensusQuality.assign(consensusQuality.begin(), consensusQuality.end());
  return contig;
}

// The read goes in with orientation 'U' and its quality record filled from `quality`. alignStart
// defaults to column 1.
void AddRead(Contig& contig, const std::string& name, const std::string& bases,
             const Values& quality, int alignStart = 1) {
  Sequence read;
  read.mName = name;
  read.ConcatenateString(bases);
  readarrays::ReadEntries entries{std::move(read), alignStart, 'U'};
  entries.quality.emplace();
  entries.quality->assign(quality.begin(), quality.end());
  readarrays::AppendRead(contig, std::move(entries));
}

// `length` bases of 'A' with `mask` written from offset `at` on.
std::string Bases(int length, int at = 0, const std::string& mask = "") {
  // Example: Bases(60, 0, ten 'X' + Bases(45) + "xxxxx") gives X at offsets 0..9, A at 10..54 and
  // x at 55..59.
  std::string bases(length, 'A');
  bases.replace(at, mask.size(), mask);
  return bases;
}

// ---- Contig trims ---------------------------------------------------------------

TEST(CalculateTrim, FindsTheOutermostColumnsReachingTheThreshold) {
  struct Case {
    Values quality;
    int threshold, start, end;
  };
  // At 20, the first value reaching it is at index 2 (25) and the last at index 5 (25). At 30,
  // only index 3 qualifies. At 31, or on an empty list, both ends are -1.
  const Case cases[] = {
      {{0, 5, 25, 30, 10, 25, 0}, 20, 2, 5},
      {{0, 5, 25, 30, 10, 25, 0}, 25, 2, 5},
      {{0, 5, 25, 30, 10, 25, 0}, 30, 3, 3},
      {{0, 5, 25, 30, 10, 25, 0}, 31, -1, -1},
      {{}, 0, -1, -1},
  };
  for (const Case& c : cases) {
    Contig contig = MakeContig("c1", c.quality);
    contig.CalculateTrim(c.threshold);
    EXPECT_EQ(contig.mTrimStart, c.start) << "threshold " << c.threshold;
    EXPECT_EQ(contig.mTrimEnd, c.end) << "threshold " << c.threshold;
  }
}

TEST(CalculateTrim, MissingValuesCountAsBelowTheThreshold) {
  Contig contig = MakeContig("c1", {30, 30, 30, 30});
  // Columns 2 and 3 now have no value and count as below 20, so the trim ends at 1.
  contig.mConsensusQuality.resize(2);
  contig.CalculateTrim(20);
  EXPECT_EQ(contig.mTrimStart, 0);
  EXPECT_EQ(contig.mTrimEnd, 1);
  contig.mConsensusQuality.clear();
  contig.CalculateTrim(0);
  EXPECT_EQ(contig.mTrimStart, -1);
  EXPECT_EQ(contig.mTrimEnd, -1);
}

TEST(CalculateContigTrims, TrimsEveryContig) {
  AceFile ace;
  ace.push_back(MakeContig("c1", {0, 20, 0}));
  ace.push_back(MakeContig("c2", {9, 9}));
  ace.CalculateContigTrims(20);
  EXPECT_EQ(ace[0].mTrimStart, 1);
  EXPECT_EQ(ace[0].mTrimEnd, 1);
  EXPECT_EQ(ace[1].mTrimStart, -1);
  EXPECT_EQ(ace[1].mTrimEnd, -1);
}

// ---- Read trims -------------------------------------------------------------------

TEST(CalculateReadTrims, TrimsByQualityAndMovesPastMaskedEnds) {
  struct Case {
    const char* what;
    std::string bases;
    Values quality;  // empty: 30 at every position
    int threshold, start, end;
  };
  // lowStart is 0 for its first 30 positions; lowEnd60 is 0 from 40 on; lowEnd has 5 at offsets 0,
  // 6 and 7, which gives a 20-threshold trim of 1..5.
  Values lowStart(60, 30);
  std::fill(lowStart.begin(), lowStart.begin() + 30, 0);
  Values lowEnd60(60, 30);
  std::fill(lowEnd60.begin() + 40, lowEnd60.end(), 0);
  Values lowEnd(8, 30);
  lowEnd[0] = lowEnd[6] = lowEnd[7] = 5;
  // For a 100-base read, an X at offset 49 moves the start to 50, an X at 51 moves the end to 50,
  // and an X at 50 changes nothing. With all qualities 0, both ends start at -1; the mask moves
  // the start to 10, but the end stays -1.
  const Case cases[] = {
      {"quality only", Bases(8), lowEnd, 20, 1, 5},
      {"nothing reaches", Bases(8), lowEnd, 31, -1, -1},
      {"X at 0..9", Bases(60, 0, std::string(10, 'X')), {}, 1, 10, 59},
      {"X at 0..9 and x at 55..59",
       Bases(60, 0, std::string(10, 'X') + Bases(45) + "xxxxx"),
       {},
       1,
       10,
       54},
      {"50 positions are never adjusted", Bases(50, 0, std::string(10, 'X')), {}, 1, 0, 49},
      {"X at 49 is seen from the left", Bases(100, 49, "X"), {}, 1, 50, 99},
      {"X at L-49 is seen from the right", Bases(100, 51, "X"), {}, 1, 0, 50},
      {"X at L-50 is seen by neither scan", Bases(100, 50, "X"), {}, 1, 0, 99},
      {"masked run inside the read", Bases(60, 5, "XX"), {}, 1, 7, 59},
      {"a trim start inside the unmasked part stays", Bases(60, 0, std::string(10, 'X')), lowStart,
       20, 30, 59},
      {"a trim end inside the unmasked part stays", Bases(60, 55, "XXXXX"), lowEnd60, 20, 0, 39},
      {"only masked bases", std::string(60, 'X'), {}, 1, 0, 59},
      {"start -1 moves, end -1 stays", Bases(60, 0, std::string(10, 'X')), Values(60, 0), 1, 10,
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AceFile ace;
    Contig contig = MakeContig("c1", {});
    // An empty case quality stands for 30 at every base.
    const Values quality = c.quality.empty() ? Values(c.bases.size(), 30) : c.quality;
    AddRead(contig, "r1", c.bases, quality);
    ace.push_back(contig);
    ace.CalculateReadTrims(c.threshold);
    EXPECT_EQ(ace[0].mReadTrimStart, Values{c.start});
    EXPECT_EQ(ace[0].mReadTrimEnd, Values{c.end});
  }
}

TEST(CalculateReadTrims, PassesOverAContigWithoutOneRecordPerRead) {
  AceFile ace;
  Contig contig = MakeContig("c1", {});
  AddRead(contig, "r1", "ACGT", {30, 30, 30, 30});
  AddRead(contig, "r2", "ACGT", {30, 30, 30, 30});
  // Two reads but one record: c1 is reported, and its earlier trims {7} and {8} are left as they
  // were. c2 is still trimmed.
  contig.mReadQuality.pop_back();
  contig.mReadTrimStart = {7};
  contig.mReadTrimEnd = {8};
  ace.push_back(contig);
  ace.push_back(MakeContig("c2", {}));
  AddRead(ace[1], "r3", "AC", {30, 30});

  CaptureStderr();
  ace.CalculateReadTrims(1);
  EXPECT_EQ(GetCapturedStderr(), "c1\tERROR: reads.size=2 qualsize=1\n");
  EXPECT_EQ(ace[0].mReadTrimStart, Values{7});
  EXPECT_EQ(ace[0].mReadTrimEnd, Values{8});
  EXPECT_EQ(ace[1].mReadTrimStart, Values{0});  // the next contig goes on
  EXPECT_EQ(ace[1].mReadTrimEnd, Values{1});
}

TEST(CalculateReadTrims, RecordOfAnotherLength) {
  AceFile ace;
  Contig contig = MakeContig("c1", {});
  // "empty" has no values for 4 columns and is replaced by four 20s, then trimmed to 0..3. "short"
  // has 2 values for 4 bases; it is left as it is and gets -1 at both ends.
  AddRead(contig, "empty", "AC*T", {});
  AddRead(contig, "short", "ACGT", {30, 30});
  ace.push_back(contig);

  CaptureStderr();
  ace.CalculateReadTrims(1);
  EXPECT_EQ(GetCapturedStderr(),
            "ERROR: read empty reads.size=4 qualsize=0\n"
            "ERROR: read short reads.size=4 qualsize=2\n");
  // An empty record becomes all 20 and is trimmed; another length is not.
  EXPECT_EQ(ace[0].mReadQuality[0], (Values{20, 20, 20, 20}));
  EXPECT_EQ(ace[0].mReadQuality[1], (Values{30, 30}));
  EXPECT_EQ(ace[0].mReadTrimStart, (Values{0, -1}));
  EXPECT_EQ(ace[0].mReadTrimEnd, (Values{3, -1}));
}

// ---- BAC names and BAC trims -------------------------------------------------------

TEST(IsBACName, MatchesFiveLettersDigitLetterFourDigits) {
  struct Case {
    std::string name;
    bool expected;
  };
  // Lowercase letters match, and anything after the first eleven characters is ignored. A missing
  // digit, a digit in the letter run, or a letter or '-' among the last four digits gives false.
  const Case cases[] = {
      {"QRSTU1V2345", true},         {"qrstu1v2345xyz", true},
      {"QRSTU1V234", false},         {"QRST11V2345", false},
      {"QRSTU1V234X", false},        {"QRSTUXV2345", false},
      {"QRSTU1V23-5", false},        {"", false},
      {"\xC3\x89RSTU1V2345", false}, {"QRSTU\xD9V2345", false},
  };
  AceFile ace;
  for (const Case& c : cases) EXPECT_EQ(ace.IsBACName(c.name), c.expected) << c.name;
}

// A contig of 20 columns whose quality reaches 20 from column 3 to 16.
Contig BACContig() {
  // Columns 0..2 and 17..19 are 0, so the contig trim at threshold 20 is 3..16.
  Values quality(20, 30);
  quality[0] = quality[1] = quality[2] = quality[17] = quality[18] = quality[19] = 0;
  return MakeContig("c1", quality);
}

void SetReadTrim(Contig& contig, int start, int end) {
  contig.mReadTrimStart.push_back(start);
  contig.mReadTrimEnd.push_back(end);
}

// Equality and the stream operator let EXPECT_EQ compare whole spans and print them when they
// differ.
struct BACSpan {
  int trimStart, trimEnd, bacStart, bacEnd, bacTrimStart, bacTrimEnd;
  bool operator==(const BACSpan& o) const {
    return trimStart == o.trimStart && trimEnd == o.trimEnd && bacStart == o.bacStart &&
           bacEnd == o.bacEnd && bacTrimStart == o.bacTrimStart && bacTrimEnd == o.bacTrimEnd;
  }
};

std::ostream& operator<<(std::ostream& os, const BACSpan& s) {
  return os << s.trimStart << ' ' << s.trimEnd << ' ' << s.bacStart << ' ' << s.bacEnd << ' '
            << s.bacTrimStart << ' ' << s.bacTrimEnd;
}

BACSpan SpanOf(const Contig& c) {
  return {c.mTrimStart, c.mTrimEnd, c.mBACStart, c.mBACEnd, c.mBACTrimStart, c.mBACTrimEnd};
}

// CopyBQToQuality comes first, because CalculateBACContigTrims works from mContigQualities, as the
// last test shows.
BACSpan RunBACTrims(Contig contig) {
  AceFile ace;
  ace.push_back(contig);
  ace.CopyBQToQuality();
  ace.CalculateBACContigTrims(20);
  return SpanOf(ace[0]);
}

TEST(CalculateBACContigTrims, CutsTheSpanOfTheBACReadsToTheContigTrim) {
  Contig contig = BACContig();
  // Sums of the 1-based align start and the 0-based trim offsets: 1..10 and
  // 10..19; the other reads fall outside the contig or are no BAC reads.
  AddRead(contig, "ABCDE1F2345", "A", {}, 1);
  SetReadTrim(contig, 0, 9);
  // Align start 8 plus trims 2 and 11 spans 10..19; the first read spans 1..10. Together they give
  // BAC span 1..19, which cut to the contig trim 3..16 gives BAC trim 3..16. The "wgs" read is no
  // BAC name, and the read at -3 starts outside the contig.
  AddRead(contig, "ABCDE1F2346", "A", {}, 8);
  SetReadTrim(contig, 2, 11);
  AddRead(contig, "wgs_read_01", "A", {}, -5);
  SetReadTrim(contig, 0, 30);
  AddRead(contig, "ABCDE1F2347", "A", {}, -3);
  SetReadTrim(contig, 0, 40);
  EXPECT_EQ(RunBACTrims(contig), (BACSpan{3, 16, 1, 19, 3, 16}));
}

TEST(CalculateBACContigTrims, EmptyAndMissingSpans) {
  // A qualifying column but no BAC read: start above end.
  EXPECT_EQ(RunBACTrims(BACContig()), (BACSpan{3, 16, 20, -1, 20, -1}));

  // No qualifying column: everything -1.
  Contig low = MakeContig("c1", Values(20, 5));
  // All values are 5, below 20, so there is no contig trim, and every field is -1 even though a
  // BAC read lies inside.
  AddRead(low, "ABCDE1F2345", "A", {}, 1);
  SetReadTrim(low, 0, 9);
  EXPECT_EQ(RunBACTrims(low), (BACSpan{-1, -1, -1, -1, -1, -1}));

  // A BAC read without trims (a contig that the read trims passed over) or
  // with an extreme align start is left out.
  Contig odd = BACContig();
  AddRead(odd, "ABCDE1F2345", "A", {}, 2);
  AddRead(odd, "ABCDE1F2346", "A", {}, INT_MAX);
  odd.mReadTrimStart = {INT_MAX, INT_MAX};
  odd.mReadTrimEnd = {INT_MAX, INT_MAX};
  // The third read gets no trim entries, so it stands for a read the trims passed over. The other
  // two carry INT_MAX starts or trims.
  odd.mReads.push_back(odd.mReads.front());
  EXPECT_EQ(RunBACTrims(odd), (BACSpan{3, 16, 20, -1, 20, -1}));
}

TEST(CalculateBACContigTrims, ContigWithoutQualityRecordHasNoTrim) {
  AceFile ace;
  ace.push_back(BACContig());
  ace.push_back(BACContig());
  ace.CopyBQToQuality();
  // Only the second contig loses its record. It gets -1 everywhere, while the first is trimmed as
  // usual.
  ace.mContigQualities.pop_back();
  ace.CalculateBACContigTrims(20);
  EXPECT_EQ(SpanOf(ace[0]), (BACSpan{3, 16, 20, -1, 20, -1}));
  EXPECT_EQ(SpanOf(ace[1]), (BACSpan{-1, -1, -1, -1, -1, -1}));
}

TEST(CalculateBACContigTrims, UsesTheContigRecordNotTheConsensusQuality) {
  AceFile ace;
  ace.push_back(BACContig());
  ace.CopyBQToQuality();
  ace.mContigQualities[0].assign(20, 0);
  // A single column at 40 gives trim 8..8, where the consensus quality would have given 3..16.
  ace.mContigQualities[0][8] = 40;
  ace.CalculateBACContigTrims(20);
  EXPECT_EQ(SpanOf(ace[0]), (BACSpan{8, 8, 20, -1, 20, -1}));
}

}  // namespace
