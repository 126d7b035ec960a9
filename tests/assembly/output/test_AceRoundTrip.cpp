// Every real assembler file, loaded and written back contig by contig with
// WriteAce after an AS line, reads back through the streaming and the
// whole-file reader to the same contigs, without a diagnostic; written
// again, it gives the same text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AceText.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"

namespace {

// The whole assembly as written, with what the writer said on standard error.
struct Rewritten {
  std::string text;
  std::string err;
};

Rewritten Rewrite(AceFile& ace) {
  std::ostringstream os;
  testsupport::StreamCapture err(std::cerr);
  testsupport::StreamCapture out(std::cout);
  testsupport::WriteAssembly(os, testsupport::FirstContigs(ace, testsupport::ParsedContigs(ace)));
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
  testsupport::LoadAce(ace, path);
  return {err.Text(), out.Text()};
}

Reread Whole(AceFile& ace, const std::string& path) {
  std::istringstream is(testsupport::ReadFile(path));
  testsupport::StreamCapture err(std::cerr);
  testsupport::StreamCapture out(std::cout);
  ace.Read(is);
  return {err.Text(), out.Text()};
}

// The written contig `back` against the loaded contig `before` (as WriteAce
// left it: its segments may have been rebuilt). Entries the file lacked read
// back as the writer's defaults, and every consensus quality value comes back.
void ExpectSameContig(const Contig& before, const Contig& back, const std::string& where) {
  EXPECT_EQ(testsupport::ReadBackDifference(before, back), "") << where;
  EXPECT_EQ(back.mConsensusQuality, before.mConsensusQuality) << where;
}

class AceRoundTrip : public testsupport::TestWithFixtures<std::string> {};

}  // namespace

TEST_P(AceRoundTrip, ReadsBackToTheSameContigs) {
  AceFile original;
  Stream(original, testsupport::Fixture(GetParam()));
  const int contigs = testsupport::ParsedContigs(original);
  ASSERT_GT(contigs, 0);
  const Rewritten written = Rewrite(original);
  const std::string path = testsupport::WriteFile("roundtrip.ace", written.text);

  AceFile streamed;
  const Reread s = Stream(streamed, path);
  EXPECT_EQ(s.err, "") << "streaming reader";
  AceFile whole;
  const Reread w = Whole(whole, path);
  EXPECT_EQ(w.err, "") << "whole-file reader";
  // The streaming reader fills slots up to mNextContig, the whole-file
  // reader every slot.
  ASSERT_EQ(testsupport::ParsedContigs(streamed), contigs);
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

// Every real file: the CRLF ones read as their LF copies do.
INSTANTIATE_TEST_SUITE_P(RealFiles, AceRoundTrip, ::testing::ValuesIn(testsupport::FixtureFiles()));
