// Running out of memory inside a whole-file entry: no exception leaves it;
// one line on standard error names the entry, and the assembly is marked
// inconsistent.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AllocationLimit.h"
#include "OutputCapture.h"
#include "OversizedAce.h"
#include "ScratchFiles.h"

namespace {

using testsupport::AllocationLimit;
using testsupport::StreamCapture;

constexpr std::size_t kLimit = 64 * 1024;

TEST(WholeFileAbandoned, AnEntryThatRunsOutOfMemoryReportsAndReturns) {
  const std::string ace = testsupport::WriteFile("big.ace", testsupport::OversizedContigAce());
  const std::string qual = testsupport::WriteFile("big.qual", ">r1\n1 2 3 4\n");
  const std::string prefix = ace.substr(0, ace.size() - 4);
  std::istringstream text(testsupport::OversizedContigAce());
  struct Case {
    const char* entry;
    std::function<void(AceFile&)> call;
  };
  const std::vector<Case> cases{
      {"AceFile::Read", [&](AceFile& a) { a.Read(ace); }},
      {"AceFile::Read",
       [&](AceFile& a) {
         SequenceQualityVector quals;
         a.Read(ace, quals);
       }},
      {"AceFile::Read", [&](AceFile& a) { a.Read(text); }},
      {"AceFile::ReadAll", [&](AceFile& a) { a.ReadAll(prefix); }},
      {"AceFile::ReadAll", [&](AceFile& a) { a.ReadAll(ace, qual); }},
  };
  const std::string streamed = testsupport::WriteFile("streamed.ace", "AS 0 0\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    AceFile assembly;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    // A streaming reader that has opened a file and not ended, which the
    // abandoned read must leave as it was.
    ASSERT_EQ(assembly.Open(streamed), 0);
    {
      AllocationLimit limit(kLimit);
      EXPECT_NO_THROW(c.call(assembly));
    }
    EXPECT_TRUE(assembly.StreamOpened());
    EXPECT_FALSE(assembly.StreamEnded());
    EXPECT_NE(err.Text().find(std::string("ERROR: ") + c.entry +
                              ": out of memory; the operation was abandoned.\n"),
              std::string::npos)
        << err.Text();
    EXPECT_FALSE(assembly.mConsistent);
  }
}

TEST(WholeFileAbandoned, TheSameFileWithMemoryReadsCompletely) {
  const std::string ace = testsupport::WriteFile("big.ace", testsupport::OversizedContigAce());
  AceFile assembly;
  StreamCapture err(std::cerr);
  assembly.Read(ace);
  EXPECT_EQ(err.Text(), "");
  ASSERT_EQ(assembly.size(), 2);
  EXPECT_EQ(assembly[0].size(), 262144);
  EXPECT_TRUE(assembly.mConsistent);
}

}  // namespace
