// Every real assembler file, loaded and written back contig by contig with
// WriteAce after an AS line, reads back through the streaming and the
// whole-file reader to the same contigs, without a diagnostic; written
// again, it gives the same text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AceRewrite.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "TestFiles.h"

namespace {

std::string Text(const Sequence& s) { return std::string(s.begin(), s.end()); }

// The whole assembly as written, with what the writer said on standard error.
struct Rewritten {
  std::string text;
  std::string err;
};

Rewritten Rewrite(AceFile& ace) {
  std::ostringstream os;
  testsupport::StreamCapture err(std::cerr);
  testsupport::StreamCapture out(std::cout);
  acerewrite::WriteAssembly(ace, os);
  return {os.str(), err.Text()};
}

// What the written text reads back to, with the reader's diagnostics.
struct Reread {
  std::string err;
  std::string out;
};

Reread Stream(AceFile& ace, const std::string& path) {
  testsupport::StreamCapture err(std::cerr);
  testsupport::StreamCapture out(std::cout);
  handmade::LoadAce(ace, path);
  return {err.Text(), out.Text()};
}

Reread Whole(AceFile& ace, const std::string& path) {
  std::istringstream is(testfiles::ReadFile(path));
  testsupport::StreamCapture err(std::cerr);
  testsupport::StreamCapture out(std::cout);
  ace.Read(is);
  return {err.Text(), out.Text()};
}

std::string DefaultQALine(const Sequence& read) {
  const std::string last = std::to_string(static_cast<long long>(read.size()) - 1);
  return "QA 1 " + last + " 1 " + last;
}

// The written contig `back` against the loaded contig `before` (as WriteAce
// left it: its segments may have been rebuilt).
void ExpectSameContig(const Contig& before, const Contig& back, const std::string& where) {
  EXPECT_EQ(back.mName, before.mName) << where;
  EXPECT_EQ(Text(back), Text(before)) << where;
  EXPECT_EQ(back.mConsensusQuality, before.mConsensusQuality) << where;
  EXPECT_EQ(back.mNumPaddedBases, before.size()) << where;
  EXPECT_EQ(back.mNumReads, static_cast<int>(before.mReads.size())) << where;
  EXPECT_EQ(back.mNumBaseSeqs, static_cast<int>(before.mBaseSegments.size())) << where;
  ASSERT_EQ(back.mBaseSegments.size(), before.mBaseSegments.size()) << where;
  for (std::size_t s = 0; s < before.mBaseSegments.size(); ++s) {
    EXPECT_EQ(back.mBaseSegments[s].mStart, before.mBaseSegments[s].mStart) << where << " BS " << s;
    EXPECT_EQ(back.mBaseSegments[s].mEnd, before.mBaseSegments[s].mEnd) << where << " BS " << s;
    EXPECT_EQ(back.mBaseSegments[s].mReadName, before.mBaseSegments[s].mReadName) << where;
  }
  ASSERT_EQ(back.mReads.size(), before.mReads.size()) << where;
  ASSERT_EQ(back.mAlignStart.size(), before.mReads.size()) << where;
  ASSERT_EQ(back.mComplement.size(), before.mReads.size()) << where;
  ASSERT_EQ(back.mQALines.size(), before.mReads.size()) << where;
  for (std::size_t r = 0; r < before.mReads.size(); ++r) {
    const std::string read = where + " read " + std::to_string(r);
    EXPECT_EQ(back.mReads[r].mName, before.mReads[r].mName) << read;
    EXPECT_EQ(Text(back.mReads[r]), Text(before.mReads[r])) << read;
    EXPECT_EQ(back.mReads[r].mDescription, before.mReads[r].mDescription) << read;
    // Entries the file lacked read back as the writer's defaults.
    EXPECT_EQ(back.mAlignStart[r], r < before.mAlignStart.size() ? before.mAlignStart[r] : 1)
        << read;
    const char flag = r < before.mComplement.size() ? before.mComplement[r] : '\0';
    EXPECT_EQ(back.mComplement[r], flag == '\0' ? 'U' : flag) << read;
    EXPECT_EQ(back.mQALines[r],
              r < before.mQALines.size() ? before.mQALines[r] : DefaultQALine(before.mReads[r]))
        << read;
  }
}

class AceRoundTrip : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(AceRoundTrip, ReadsBackToTheSameContigs) {
  AceFile original;
  Stream(original, testfiles::Fixture(GetParam()));
  const int contigs = acerewrite::ParsedContigs(original);
  ASSERT_GT(contigs, 0);
  const Rewritten written = Rewrite(original);
  const std::string path = testfiles::WriteFile("roundtrip.ace", written.text);

  AceFile streamed;
  const Reread s = Stream(streamed, path);
  EXPECT_EQ(s.err, "") << "streaming reader";
  AceFile whole;
  const Reread w = Whole(whole, path);
  EXPECT_EQ(w.err, "") << "whole-file reader";
  // The streaming reader fills slots up to mNextContig, the whole-file
  // reader every slot.
  ASSERT_EQ(acerewrite::ParsedContigs(streamed), contigs);
  ASSERT_EQ(whole.size(), contigs);
  for (AceFile* back : {&streamed, &whole}) {
    for (int c = 0; c < contigs; ++c)
      ExpectSameContig(original[c], (*back)[c], GetParam() + " contig " + original[c].mName);
  }

  // Nothing left for the checks to mend: the same text, nothing said.
  const Rewritten again = Rewrite(streamed);
  EXPECT_EQ(again.err, "");
  EXPECT_EQ(again.text, written.text);
}

// The files with LF line ends.
std::vector<std::string> LineFeedFiles() {
  std::vector<std::string> files;
  for (const std::string& file : handmade::FixtureFiles())
    if (file.rfind("ugene/", 0) != 0) files.push_back(file);
  return files;
}

INSTANTIATE_TEST_SUITE_P(RealFiles, AceRoundTrip, ::testing::ValuesIn(LineFeedFiles()));

// CRLF files: a carriage return is an ordinary character, so these load as
// damaged contigs; writing them and reading the result back must not crash.
TEST(AceRoundTripCRLF, WritesAndReadsBackWithoutCrashing) {
  for (const char* file : {"ugene/BL060C3.ace", "ugene/K26.ace"}) {
    AceFile original;
    Stream(original, testfiles::Fixture(file));
    const Rewritten written = Rewrite(original);
    EXPECT_EQ(written.text.compare(0, 3, "AS "), 0) << file;
    AceFile back;
    Stream(back, testfiles::WriteFile("crlf.ace", written.text));
    EXPECT_EQ(acerewrite::ParsedContigs(back), acerewrite::ParsedContigs(original)) << file;
  }
}
