// The Ace object and the JNI exports without a Java virtual machine: contigs
// are built in memory, and a minimal JNIEnv records the string traffic.
#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FakeJni.h"
#include "OutputCapture.h"
#include "ReadArrays.h"
#include "ScratchFiles.h"
#include "VRX.h"
#include "VRX_wrap.h"

namespace {

using testsupport::FakeJni;

TemplateInfo BadPair(const std::string& name, char c1, int s1, int l1, char c2, int s2, int l2) {
  TemplateInfo info;
  info.mName = name;
  info.mPaired = true;
  info.mProperPair = false;
  info.mRead1Name = name + "_1";
  info.mRead1Complement = c1;
  info.mRead1Start = s1;
  info.mRead1Length = l1;
  info.mRead2Name = name + "_2";
  info.mRead2Complement = c2;
  info.mRead2Start = s2;
  info.mRead2Length = l2;
  return info;
}

void AddRead(Contig& contig, const std::string& name, const std::string& bases, int start) {
  Sequence read;
  read.mName = name;
  read.insert(read.end(), bases.begin(), bases.end());
  readarrays::AppendRead(contig, {std::move(read), start, 'U'});
}

// Each listed line is the contig index, then name, orientation, start and length of each read.
// Only pairs that are paired but not proper are listed, so tG and tS give no line and three
// templates count. A 'U' read runs from its start to start plus length minus one. A 'C' read runs
// the other way, from that last position back to its start.
TEST(AceBadTemplates, EndPointsFollowOrientationAndListEachLine) {
  Ace ace;
  ace.mAceFile.resize(2);
  std::vector<TemplateInfo>& records = ace.mAceFile[1].mTemplateInfo;
  // Read 1 of tA spans 100 to 100 + 500 - 1 = 599, and read 2 spans 900 to 900 + 450 - 1 = 1349.
  records.push_back(BadPair("tA", 'U', 100, 500, 'U', 900, 450));
  // Read 1 is complemented here, so its start and end come out as 599 and 100, the reverse of
  // tA's.
  records.push_back(BadPair("tB", 'C', 100, 500, 'U', 900, 450));
  records.push_back(BadPair("tC", 'C', 100, 500, 'C', 900, 450));
  TemplateInfo proper = BadPair("tG", 'U', 1, 100, 'C', 500, 100);
  proper.mProperPair = true;
  records.push_back(proper);
  TemplateInfo single = BadPair("tS", 'U', 1, 100, 'U', 0, 0);
  single.mPaired = false;
  records.push_back(single);

  testsupport::CaptureStdout();
  ace.ComputeBadTemplateEndPoints(1);
  EXPECT_EQ(testsupport::GetCapturedStdout(),
            "1\ttA_1\tU\t100\t500\ttA_2\tU\t900\t450\n"
            "1\ttB_1\tC\t100\t500\ttB_2\tU\t900\t450\n"
            "1\ttC_1\tC\t100\t500\ttC_2\tC\t900\t450\n");
  // Each of the four arrays holds one entry per listed template, in record order.
  EXPECT_EQ(ace.mRStart1, (std::vector<int>{100, 599, 599}));
  EXPECT_EQ(ace.mREnd1, (std::vector<int>{599, 100, 100}));
  EXPECT_EQ(ace.mRStart2, (std::vector<int>{900, 900, 1349}));
  EXPECT_EQ(ace.mREnd2, (std::vector<int>{1349, 1349, 900}));
  EXPECT_EQ(ace.GetNumBadTemplates(), 3);
  // Index 3 is one past the three bad templates, so the getter gives -1 instead of reading outside
  // the array.
  EXPECT_EQ(ace.GetREnd1(3), -1);

  // Another contig, or an invalid one, empties the lists and lists nothing.
  for (int c : {0, 2, -1}) {
    // Contig 0 has no template records, and 2 and -1 name no contig. Each call still empties the
    // arrays left by contig 1.
    testsupport::CaptureStdout();
    ace.ComputeBadTemplateEndPoints(c);
    EXPECT_EQ(testsupport::GetCapturedStdout(), "");
    EXPECT_EQ(ace.GetNumBadTemplates(), 0);
  }
}

// (INT_MAX - 1) + 10 - 1 does not fit in an int, so the end is held at INT_MAX. The 'C' read of
// length 0 would end at INT_MIN - 1, so its start and end are both held at INT_MIN.
TEST(AceBadTemplates, LastPositionsBeyondTheIntRangeAreClamped) {
  Ace ace;
  ace.mAceFile.resize(1);
  ace.mAceFile[0].mTemplateInfo.push_back(BadPair("t", 'U', INT_MAX - 1, 10, 'C', INT_MIN, 0));
  testsupport::CaptureStdout();
  ace.ComputeBadTemplateEndPoints(0);
  // The listing is only drained here, ending the capture. Its text is not checked.
  testsupport::GetCapturedStdout();
  EXPECT_EQ(ace.GetRStart1(0), INT_MAX - 1);
  EXPECT_EQ(ace.GetREnd1(0), INT_MAX);
  EXPECT_EQ(ace.GetRStart2(0), INT_MIN);  // a 'C' read starts at its last position
  EXPECT_EQ(ace.GetREnd2(0), INT_MIN);
}

// The quality array is as long as the shorter of the consensus and its BQ values. Contig 0 has 3
// bases and 5 values, which gives 3. Contig 1 has 4 bases and 3 values, which also gives 3.
TEST(AceResultArrays, QualityFollowsTheShorterOfConsensusAndBqRecord) {
  Ace ace;
  ace.mAceFile.resize(2);
  Contig& longer = ace.mAceFile[0];
  longer.insert(longer.end(), {'A', 'C', '*'});
  longer.mConsensusQuality.assign({30, 31, 0, 40, 41});  // values past the consensus end
  Contig& shorter = ace.mAceFile[1];
  shorter.insert(shorter.end(), {'A', 'C', 'G', '*'});
  shorter.mConsensusQuality.assign({30, 31, 32});

  ace.ComputeQuality(0);
  EXPECT_EQ(ace.mQuality, (std::vector<int>{30, 31, 0}));
  ace.ComputeQuality(1);
  EXPECT_EQ(ace.mQuality, (std::vector<int>{30, 31, 32}));
  // Only indices 0 to 2 exist after contig 1, so index 3 gives -1.
  EXPECT_EQ(ace.GetQuality(3), -1);
  // No contig 2 exists, and the call leaves the array empty, not holding contig 1's values.
  ace.ComputeQuality(2);
  EXPECT_TRUE(ace.mQuality.empty());
}

TEST(AceContigs, CountsAndNamesOutsideTheContigsGiveNone) {
  Ace ace;
  // An Ace that holds no contigs answers -1 for any read count.
  EXPECT_EQ(ace.GetNumReads(0), -1);
  ace.mAceFile.resize(1);
  ace.mAceFile[0].mName = "c";
  AddRead(ace.mAceFile[0], "r", "AC", 1);
  EXPECT_EQ(ace.GetNumReads(0), 1);
  EXPECT_EQ(ace.GetContigName(0).value(), "c");
  // The extreme indices INT_MIN and INT_MAX answer the same as -1 and 1. Counts give -1, a name
  // gives nothing, a character gives '#' and a window of characters gives "".
  for (int c : {-1, 1, INT_MIN, INT_MAX}) {
    EXPECT_EQ(ace.GetNumReads(c), -1);
    EXPECT_EQ(ace.GetContigSize(c), -1);
    EXPECT_FALSE(ace.GetContigName(c).has_value());
    EXPECT_EQ(ace.GetAlignedCharacter(c, 0, 0), '#');
    EXPECT_EQ(ace.GetAlignedCharacters(c, 0, 2, 1), "");
  }
}

// The export's handle is the Ace's address as a jlong. The test reaches into the object through
// it.
TEST(AceExports, StringsReachJavaAsModifiedUtf8) {
  FakeJni jni;
  const jlong handle = Java_VRXJNI_new_1Ace(jni.env(), nullptr);
  ASSERT_NE(handle, 0);
  Ace& ace = *reinterpret_cast<Ace*>(handle);
  ace.mAceFile.resize(1);
  Contig& contig = ace.mAceFile[0];
  // The name holds an embedded NUL, a byte above 127 and 0x7F, so all three encodings are
  // exercised.
  contig.mName = std::string("a\0b\xE9\x7F", 5);
  contig.insert(contig.end(), {'A', 'C', 'G', 'T'});
  AddRead(contig, "r1", std::string("A\0GT", 4), 1);
  AddRead(contig, "r2", "A\xFFGT", 1);

  EXPECT_NE(Java_VRXJNI_Ace_1GetContigName(jni.env(), nullptr, handle, 0), nullptr);
  // Contig 0, bases 1 to 2, column 1 gives one character per read: the NUL of r1 and the 0xFF byte
  // of r2.
  EXPECT_NE(Java_VRXJNI_Ace_1GetAlignedCharacters(jni.env(), nullptr, handle, 0, 1, 2, 1), nullptr);
  // Contig 1 does not exist: the export gives null and creates no Java string, so only two are
  // recorded.
  EXPECT_EQ(Java_VRXJNI_Ace_1GetContigName(jni.env(), nullptr, handle, 1), nullptr);
  ASSERT_EQ(jni.created().size(), 2u);
  // NUL as C0 80; a byte above 127 as the three bytes of U+FF80..U+FFFF.
  EXPECT_EQ(jni.created()[0],
            "a\xC0\x80"
            "b\xEF\xBF\xA9\x7F");
  EXPECT_EQ(jni.created()[1], "\xC0\x80\xEF\xBF\xBF");
  Java_VRXJNI_delete_1Ace(jni.env(), nullptr, handle);
}

// A read byte of 0xE9 is taken as a signed char, -23. It reaches Java as the jchar 0xFFE9, not
// 0x00E9.
TEST(AceExports, CharactersAreSignExtended) {
  FakeJni jni;
  const jlong handle = Java_VRXJNI_new_1Ace(jni.env(), nullptr);
  Ace& ace = *reinterpret_cast<Ace*>(handle);
  ace.mAceFile.resize(1);
  Contig& contig = ace.mAceFile[0];
  contig.insert(contig.end(), {'A', 'C'});
  AddRead(contig, "r",
          "\xE9"
          "C",
          1);
  // The one read is given trim bounds 0 and 1, one for each of its two columns.
  contig.mReadTrimStart = {0};
  contig.mReadTrimEnd = {1};
  EXPECT_EQ(Java_VRXJNI_Ace_1GetAlignedCharacter(jni.env(), nullptr, handle, 0, 0, 0), 0xFFE9);
  EXPECT_EQ(Java_VRXJNI_Ace_1GetAlignedCharacter(jni.env(), nullptr, handle, 0, 0, 1), 'C');
  // Contig 1 does not exist, so the export gives the placeholder '#'.
  EXPECT_EQ(Java_VRXJNI_Ace_1GetAlignedCharacter(jni.env(), nullptr, handle, 1, 0, 1), '#');
  Java_VRXJNI_delete_1Ace(jni.env(), nullptr, handle);
}

TEST(AceExports, PathArgumentsAreReleasedAndRefusedOnesOpenNothing) {
  FakeJni jni;
  const jlong handle = Java_VRXJNI_new_1Ace(jni.env(), nullptr);
  std::string path = testsupport::WriteFile("one.ace", "AS 1 1\n\nCO c 4 1 1 U\nACGT\n\n");

  // While the fake environment refuses to give a string's characters, Open fails with 0 and opens
  // nothing. A null path fails the same way. GetReadQuality with a live handle and a null path
  // also gives 0, and the assembly stays empty.
  jni.RefuseChars(true);
  EXPECT_EQ(Java_VRXJNI_Ace_1Open(jni.env(), nullptr, handle, jni.Argument(path)), 0);
  EXPECT_EQ(Java_VRXJNI_Ace_1Open(jni.env(), nullptr, handle, nullptr), 0);
  EXPECT_EQ(Java_VRXJNI_Ace_1GetReadQuality(jni.env(), nullptr, handle, nullptr), 0);
  EXPECT_EQ(Java_VRXJNI_Ace_1size(jni.env(), nullptr, handle), 0);

  jni.RefuseChars(false);
  // Open answers the AS line's read count, 1. The single contig is read in one batch, which ends
  // at -1.
  EXPECT_EQ(Java_VRXJNI_Ace_1Open(jni.env(), nullptr, handle, jni.Argument(path)), 1);
  EXPECT_EQ(Java_VRXJNI_Ace_1ReadContigBatch(jni.env(), nullptr, handle), -1);
  EXPECT_EQ(Java_VRXJNI_Ace_1GetContigSize(jni.env(), nullptr, handle, 0), 4);
  // Only the accepted argument was acquired, and it was released. The refused ones hold nothing to
  // release.
  EXPECT_EQ(jni.acquired(), 1);
  EXPECT_EQ(jni.released(), 1);
  Java_VRXJNI_Ace_1Close(jni.env(), nullptr, handle);
  Java_VRXJNI_delete_1Ace(jni.env(), nullptr, handle);
}

// Java hands a path over as modified UTF-8; the file is named in standard
// UTF-8. Each file holds its own AS read count, so the count tells which
// one was opened; a file named with the modified bytes themselves is a decoy.
TEST(AceExports, PathsFromJavaNameTheFileMeant) {
  const std::string dir = testsupport::ScratchDir() + "/";
  const auto withCount = [](int reads) { return "AS 1 " + std::to_string(reads) + "\n"; };
  // Each file's name is in standard UTF-8, and its AS read count tells which one Open reached.
  testsupport::WriteFile("java-\xC3\xA9.ace", withCount(11));                  // é
  testsupport::WriteFile("java-\xE4\xB8\xAD.ace", withCount(12));              // 中
  testsupport::WriteFile("java-\xF0\x9F\x98\x80.ace", withCount(13));          // U+1F600
  // This decoy is named with the raw surrogate bytes. A path passed through unconverted would open
  // it and give 99.
  testsupport::WriteFile("java-\xED\xA0\xBD\xED\xB8\x80.ace", withCount(99));  // its surrogates
  // Each ill-formed sequence appears in the message as this replacement character, and Open gives
  // -1.
  const std::string replaced = "\xEF\xBF\xBD";                                 // U+FFFD
  struct Case {
    const char* what;
    std::string name;  // modified UTF-8, as GetStringUTFChars gives it
    int expected;
    std::string shown;  // the name in the message; empty when it opens
  };
  const std::vector<Case> cases{
      {"two-byte character", "java-\xC3\xA9.ace", 11, ""},
      {"three-byte character", "java-\xE4\xB8\xAD.ace", 12, ""},
      {"character outside the BMP: a surrogate pair", "java-\xED\xA0\xBD\xED\xB8\x80.ace", 13, ""},
      {"unpaired high surrogate", "java-\xED\xA0\xBD.ace", -1, "java-" + replaced + ".ace"},
      {"unpaired low surrogate", "java-\xED\xB8\x80.ace", -1, "java-" + replaced + ".ace"},
      {"surrogates in the wrong order", "java-\xED\xB8\x80\xED\xA0\xBD.ace", -1,
       "java-" + replaced + replaced + ".ace"},
      {"embedded NUL", "java-\xC0\x80.ace", -1, "java-" + replaced + ".ace"},
  };
  for (const Case& c : cases) {
    FakeJni jni;
    const jlong handle = Java_VRXJNI_new_1Ace(jni.env(), nullptr);
    std::string path = dir + c.name;
    // Captures standard error for this case, so a path that opens can be checked to print nothing.
    testsupport::StreamCapture err(std::cerr);
    EXPECT_EQ(Java_VRXJNI_Ace_1Open(jni.env(), nullptr, handle, jni.Argument(path)), c.expected)
        << c.what;
    const std::string message =
        c.shown.empty() ? "" : "Unable to open " + dir + c.shown + " as an ace file.\n";
    EXPECT_EQ(err.Text(), message) << c.what;
    // Every path string acquired from Java is released, whether or not the file opened.
    EXPECT_EQ(jni.released(), jni.acquired()) << c.what;
    Java_VRXJNI_delete_1Ace(jni.env(), nullptr, handle);
  }
}

// A path that spells no file name reads as a file that cannot be opened:
// -1, and the later steps still run, so the reads get placeholder records
// and the quality arrays can be computed.
TEST(AceExports, QualityPathsFromJavaNameTheFileMeant) {
  const std::string dir = testsupport::ScratchDir() + "/";
  // One contig with one read, r1, of four bases. It has a BQ record and a QA record.
  std::string acePath = testsupport::WriteFile(
      "reads.ace",
      "AS 1 1\n\nCO c 4 1 1 U\nACGT\n\nBQ\n30 30 30 30\n\nAF r1 U 1\nBS 1 4 r1\n\n"
      "RD r1 4 0 0\nACGT\n\nQA 1 4 1 4\nDS x\n");
  // Only the standard UTF-8 spelling of U+1F600 names a file. The Java path reaches it through its
  // surrogate pair.
  testsupport::WriteFile("q-\xF0\x9F\x98\x80.qual", ">r1\n40 41 42 43\n");
  struct Case {
    const char* what;
    std::string path;  // modified UTF-8, as GetStringUTFChars gives it
    int expected;
    std::vector<int> values;  // the read's record afterwards
    std::string shown;        // the path in the messages when it cannot be opened
  };
  const std::vector<Case> cases{
      {"surrogate pair", dir + "q-\xED\xA0\xBD\xED\xB8\x80.qual", 1, {40, 41, 42, 43}, ""},
      {"unpaired surrogate",
       dir + "q-\xED\xA0\xBD.qual",
       -1,
       {0, 0, 0, 0},
       dir + "q-\xEF\xBF\xBD.qual"},
      {"no such file", dir + "q-absent.qual", -1, {0, 0, 0, 0}, dir + "q-absent.qual"},
  };
  for (const Case& c : cases) {
    FakeJni jni;
    const jlong handle = Java_VRXJNI_new_1Ace(jni.env(), nullptr);
    // Open answers the AS read count 1, and one batch reads the whole file.
    ASSERT_EQ(Java_VRXJNI_Ace_1Open(jni.env(), nullptr, handle, jni.Argument(acePath)), 1);
    ASSERT_EQ(Java_VRXJNI_Ace_1ReadContigBatch(jni.env(), nullptr, handle), -1);
    std::string path = c.path;
    testsupport::StreamCapture err(std::cerr);
    EXPECT_EQ(Java_VRXJNI_Ace_1GetReadQuality(jni.env(), nullptr, handle, jni.Argument(path)),
              c.expected)
        << c.what;
    if (!c.shown.empty()) {
      // A path that cannot be opened prints two lines, and the read is still given a record of
      // four zeros.
      EXPECT_EQ(err.Text(), "Unable to open " + c.shown + "\nReading " + c.shown + "...done.\n")
          << c.what;
    }
    const Ace& ace = *reinterpret_cast<Ace*>(handle);
    ASSERT_EQ(ace.mAceFile[0].mReadQuality.size(), 1u) << c.what;
    EXPECT_EQ(ace.mAceFile[0].mReadQuality[0], c.values) << c.what;
    // The discrepancies can be computed whether the qualities were read or filled with zeros.
    // Index 3 gives 0 in every case.
    Java_VRXJNI_Ace_1ComputeHQDescrepency(jni.env(), nullptr, handle, 0);
    EXPECT_EQ(Java_VRXJNI_Ace_1GetHQDescrepency(jni.env(), nullptr, handle, 3), 0) << c.what;
    Java_VRXJNI_delete_1Ace(jni.env(), nullptr, handle);
  }
}

// GetReadQuality gives -1 for handle 0, but 0 for a live handle with a null path.
TEST(AceExports, HandleZeroGivesNoneWithoutTouchingTheEnvironment) {
  // A null environment: any use of it would crash.
  EXPECT_EQ(Java_VRXJNI_Ace_1Open(nullptr, nullptr, 0, nullptr), 0);
  EXPECT_EQ(Java_VRXJNI_Ace_1GetReadQuality(nullptr, nullptr, 0, nullptr), -1);
  EXPECT_EQ(Java_VRXJNI_Ace_1GetContigName(nullptr, nullptr, 0, 0), nullptr);
  EXPECT_EQ(Java_VRXJNI_Ace_1GetAlignedCharacters(nullptr, nullptr, 0, 0, 0, 1, 0), nullptr);
  EXPECT_EQ(Java_VRXJNI_Ace_1GetAlignedCharacter(nullptr, nullptr, 0, 0, 0, 0), '#');
  EXPECT_EQ(Java_VRXJNI_Ace_1GetCoverage(nullptr, nullptr, 0, 0), -1);
  Java_VRXJNI_Ace_1ComputeCoverage(nullptr, nullptr, 0, 0);
  Java_VRXJNI_delete_1Ace(nullptr, nullptr, 0);
}

}  // namespace

namespace {

// A file of more contigs than Open builds slots for: the slots past the head
// start are built as their CO records arrive, while Java sees every contig
// of the AS line from the start, the ones not read yet as empty contigs.
TEST(AceReading, SlotsNotReadYetAnswerAsEmptyContigs) {
  // Each CO record holds 2 bases and no reads, and the AS line announces no reads, so Open gives
  // 0.
  constexpr int kContigs = 70000;
  std::string text = "AS " + std::to_string(kContigs) + " 0\n\n";
  for (int c = 0; c < kContigs; ++c) text += "CO c" + std::to_string(c) + " 2 0 0 U\nAC\n\n";
  const std::string path = testsupport::WriteFile("many-contigs.ace", text);
  Ace ace;
  ASSERT_EQ(ace.Open(path.c_str()), 0);
  // size() follows the AS count, while fewer slots are built yet.
  EXPECT_EQ(ace.size(), kContigs);
  EXPECT_LT(ace.mAceFile.size(), kContigs);
  const int last = kContigs - 1;
  EXPECT_EQ(ace.GetContigName(last), std::optional<std::string_view>(""));
  EXPECT_EQ(ace.GetContigSize(last), 0);
  EXPECT_EQ(ace.GetNumReads(last), 0);
  // On a slot that is not read yet, the span array comes out empty, so index 0 gives -1.
  ace.ComputeTemplateSpan(last);
  EXPECT_EQ(ace.GetTemplateSpan(0), -1);
  EXPECT_EQ(ace.GetContigName(kContigs), std::nullopt);

  // Batches are read until -1, the end of the file.
  while (ace.ReadContigBatch() != -1) {
  }
  EXPECT_EQ(ace.size(), kContigs);
  // Every slot is built once the file is read through.
  EXPECT_EQ(ace.mAceFile.size(), kContigs);
  EXPECT_EQ(ace.GetContigName(last), std::optional<std::string_view>("c69999"));
  EXPECT_EQ(ace.GetContigSize(last), 2);
  ace.ComputeTemplateSpan(last);
  EXPECT_EQ(ace.GetTemplateSpan(1), 0);
}

// A read whose RD record no AF line places: the streaming reader says so
// and marks the assembly inconsistent; the Ace reads on, and the unplaced
// read lies under no column.
TEST(AceReading, AReadNoAFLinePlacesLiesUnderNoColumn) {
  // AF lines place r0 at 1 and r1 at 3, and no AF line names r2. Open gives the AS count of 3.
  const std::string text =
      "AS 1 3\n\nCO c1 8 3 1 U\nACGTACGT\n\nBQ\n30 30 30 30 30 30 30 30\n\n"
      "AF r0 U 1\nAF r1 U 3\nBS 1 8 r0\n\n"
      "RD r0 4 0 0\nACGT\n\nQA 1 4 1 4\nDS TEMPLATE: t0 DIRECTION: fwd\n\n"
      "RD r1 4 0 0\nGTAC\n\nQA 1 4 1 4\nDS TEMPLATE: t1 DIRECTION: fwd\n\n"
      "RD r2 4 0 0\nACGT\n\nQA 1 4 1 4\nDS TEMPLATE: t0 DIRECTION: rev\n";
  const std::string path = testsupport::WriteFile("unplaced.ace", text);
  const std::string qual =
      testsupport::WriteFile("unplaced.qual", ">r0\n40 40 40 40\n>r2\n40 40 40 40\n");
  Ace ace;
  testsupport::StreamCapture errors(std::cerr);
  testsupport::StreamCapture output(std::cout);
  ASSERT_EQ(ace.Open(path.c_str()), 3);
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  ace.Close();
  EXPECT_NE(errors.Text().find("INCONSISTENT CONTIG READS: c1 at read 3: no AF line, RD record "
                               "names r2; 1 of 3 positions disagree.\n"),
            std::string::npos)
      << errors.Text();
  EXPECT_FALSE(ace.mAceFile.mConsistent);
  EXPECT_EQ(ace.GetNumReads(0), 3);
  EXPECT_EQ(ace.GetReadQuality(qual.c_str()), 2);

  ace.ComputeCoverage(0);
  // r0 covers columns 0 to 3 and r1 covers columns 2 to 5. r2 adds to none.
  const std::vector<int> coverage = {1, 1, 2, 2, 1, 1, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ace.GetCoverage(i), coverage[i]) << i;
  // Read 2, the unplaced r2, gives '#' at column 0.
  EXPECT_EQ(ace.GetAlignedCharacter(0, 2, 0), '#');
  EXPECT_EQ(ace.GetAlignedCharacter(0, 0, 0), 'A');
  const int inWindow = ace.mAceFile[0].GetNumReadsInWindow(0, 8);
  EXPECT_LE(inWindow, 2);  // r2 lies in no window
  for (int c = 0; c < 8; ++c) {
    const std::optional<std::string> characters = ace.GetAlignedCharacters(0, 0, 8, c);
    ASSERT_TRUE(characters) << c;
    // Each column's string has one character per read in the window, and the unplaced read adds
    // none.
    EXPECT_EQ(characters->size(), static_cast<std::size_t>(inWindow)) << c;
  }
  // Every Compute step runs on the inconsistent contig. Quality follows the BQ record, so column 7
  // gives 30.
  ace.ComputeHQDescrepency(0);
  ace.ComputeWGSBACCoverage(0);
  ace.ComputeTemplateCoverage(0);
  ace.ComputeBadTemplateCoverage(0);
  ace.ComputeTemplateSpan(0);
  ace.ComputeQuality(0);
  ace.ComputeBadTemplateEndPoints(0);
  EXPECT_EQ(ace.GetQuality(7), 30);
}

}  // namespace
