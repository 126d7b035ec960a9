// Running out of memory inside an export: one line on standard error naming
// the export, then its none result; never a result that passes for an
// ordinary one, such as the end of the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AceText.h"
#include "AllocationLimit.h"
#include "FakeJni.h"
#include "Fixtures.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "OversizedAce.h"
#include "ScratchFiles.h"
#include "VRX.h"
#include "VRX_wrap.h"

namespace {

using testsupport::AllocationLimit;
using testsupport::FakeJni;
using testsupport::StreamCapture;

constexpr std::size_t kLimit = 64 * 1024;

struct Fixture {
  FakeJni jni;
  jlong handle = Java_VRXJNI_new_1Ace(jni.env(), nullptr);
  std::string path = testsupport::WriteFile("large.ace", testsupport::OversizedContigAce());

  Fixture() { Java_VRXJNI_Ace_1Open(jni.env(), nullptr, handle, jni.Argument(path)); }
  ~Fixture() { Java_VRXJNI_delete_1Ace(jni.env(), nullptr, handle); }
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;
};

std::string Abandoned(const std::string& exportName) {
  return "ERROR: " + exportName + ": out of memory; the operation was abandoned.\n";
}

TEST(OutOfMemory, AnExportSaysWhichOperationItAbandoned) {
  struct Case {
    const char* exportName;
    bool afterTheBatch;  // the contigs are read, with memory, before the call
    // Runs the export; returns its result, 0 for a void one.
    std::function<long(Fixture&)> call;
    long none;
  };
  const std::vector<Case> cases{
      // The end of the file would be -1 too: the message tells them apart.
      {"Ace_ReadContigBatch", false,
       [](Fixture& f) { return Java_VRXJNI_Ace_1ReadContigBatch(f.jni.env(), nullptr, f.handle); },
       -1},
      {"new_Ace", false,
       [](Fixture& f) { return static_cast<long>(Java_VRXJNI_new_1Ace(f.jni.env(), nullptr)); }, 0},
      // 262,144 columns of coverage, or of forced contig qualities, do not fit.
      {"Ace_ComputeCoverage", true,
       [](Fixture& f) {
         Java_VRXJNI_Ace_1ComputeCoverage(f.jni.env(), nullptr, f.handle, 0);
         return 0L;
       },
       0},
      {"Ace_GetReadQuality", true,
       [](Fixture& f) {
         std::string quality = testsupport::WriteFile("large.qual", ">r1\n1 2 3 4\n");
         return Java_VRXJNI_Ace_1GetReadQuality(f.jni.env(), nullptr, f.handle,
                                                f.jni.Argument(quality));
       },
       -1},
  };
  for (const Case& c : cases) {
    Fixture f;
    if (c.afterTheBatch) {
      ASSERT_EQ(Java_VRXJNI_Ace_1ReadContigBatch(f.jni.env(), nullptr, f.handle), -1);
    }
    StreamCapture err(std::cerr);
    long result = 0;
    {
      AllocationLimit limit(c.exportName == std::string("new_Ace") ? sizeof(Ace) - 1 : kLimit);
      result = c.call(f);
    }
    EXPECT_EQ(result, c.none) << c.exportName;
    const std::string text = err.Text();
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), Abandoned(c.exportName).size())),
              Abandoned(c.exportName))
        << text;
    EXPECT_EQ(text.find("ERROR"), text.rfind("ERROR")) << "one line: " << text;
  }
}

// An open that fails at any of its allocations opened nothing: -1, never the
// 0 of a file that announces no reads.
TEST(OutOfMemory, AnAbandonedOpenGivesMinusOne) {
  FakeJni jni;
  const std::string path = testsupport::WriteFile("small.ace", "AS 1 0\n\nCO c1 4 0 0 U\nACGT\n");
  bool completed = false;
  int abandoned = 0;
  for (long n = 0; !completed; ++n) {
    const jlong handle = Java_VRXJNI_new_1Ace(jni.env(), nullptr);
    const jstring argument = jni.Argument(path);
    StreamCapture err(std::cerr);
    jint result = 0;
    bool failed = false;
    {
      testsupport::FailingAllocation failing(n);
      result = Java_VRXJNI_Ace_1Open(jni.env(), nullptr, handle, argument);
      failed = failing.Failed();
    }
    Java_VRXJNI_delete_1Ace(jni.env(), nullptr, handle);
    completed = !failed;
    EXPECT_EQ(result, failed ? -1 : 0) << "allocation " << n << ": " << err.Text();
    // Either the open was abandoned, or the reader refused the slots itself.
    if (failed) {
      EXPECT_FALSE(err.Text().empty()) << "allocation " << n;
    }
    if (err.Text().find(Abandoned("Ace_Open")) != std::string::npos) ++abandoned;
  }
  EXPECT_GT(abandoned, 0);
}

// One contig of twenty reads over one column, more characters than a short
// string holds, and one wrongly oriented pair among ten templates; the ACE
// text, and the files of it and of the reads' qualities.
struct TwentyReads {
  std::string aceText;
  std::string acePath;
  std::string qualPath;
};

const TwentyReads& TwentyReadsFiles() {
  static const TwentyReads files = [] {
    std::vector<testsupport::HandRead> layout;
    std::string qualities;
    for (int t = 0; t < 10; ++t) {
      const std::string templ = " TEMPLATE: t" + std::to_string(t) + " DIRECTION: ";
      layout.push_back(testsupport::ReadOn("f" + std::to_string(t), t, t + 20, 'U', templ + "fwd"));
      layout.push_back(testsupport::ReadOn("r" + std::to_string(t), t + 15, t + 35,
                                           t == 3 ? 'U' : 'C', templ + "rev"));
    }
    Contig contig = testsupport::MakeContig(testsupport::Bases(50), layout);
    contig.mConsensusQuality = testsupport::MakeQuality(std::vector<int>(50, 30));
    for (const Sequence& read : contig.mReads) {
      qualities += ">" + read.mName + "\n";
      for (std::size_t k = 0; k < read.size(); ++k) qualities += "25 ";
      qualities += "\n";
    }
    std::ostringstream aceText;
    testsupport::WriteAssembly(aceText, {&contig});
    return TwentyReads{aceText.str(), testsupport::WriteFile("operations.ace", aceText.str()),
                       testsupport::WriteFile("operations.qual", qualities)};
  }();
  return files;
}

// Called from C++, an Ace operation that runs out of memory at any of its
// allocations lets no exception out: it names its Java method, as the export
// did, and gives its failure result, a Compute operation its arrays empty.
TEST(OutOfMemory, AceOperationsLetNoExceptionOut) {
  const std::string& acePath = TwentyReadsFiles().acePath;
  const std::string& qualPath = TwentyReadsFiles().qualPath;
  enum class Before { kNothing, kOpen, kRead, kQualities };
  struct Case {
    const char* javaName;
    Before before;
    std::function<long(Ace&)> call;  // its result, 0 for a void one
    long failed;                     // what an abandoned call gives
    std::function<bool(const Ace&)> emptied = [](const Ace&) { return true; };
  };
  const auto computed = [](void (Ace::*compute)(int), const std::vector<int> Ace::*array) {
    return Case{"", Before::kQualities,
                [compute](Ace& ace) {
                  (ace.*compute)(0);
                  return 0L;
                },
                0, [array](const Ace& ace) { return (ace.*array).empty(); }};
  };
  std::vector<Case> cases{
      {"Ace_Open", Before::kNothing, [&](Ace& ace) { return long{ace.Open(acePath.c_str())}; }, -1},
      {"Ace_ReadContigBatch", Before::kOpen, [](Ace& ace) { return long{ace.ReadContigBatch()}; },
       -1},
      {"Ace_GetReadQuality", Before::kRead,
       [&](Ace& ace) { return long{ace.GetReadQuality(qualPath.c_str())}; }, -1},
      // No text, which the export gives Java as null.
      {"Ace_GetAlignedCharacters", Before::kQualities,
       [](Ace& ace) {
         const std::optional<std::string> text = ace.GetAlignedCharacters(0, 0, 50, 18);
         return text ? static_cast<long>(text->size()) : -1L;
       },
       -1},
  };
  const std::vector<std::pair<const char*, Case>> arrays{
      {"Ace_ComputeCoverage", computed(&Ace::ComputeCoverage, &Ace::mCoverage)},
      {"Ace_ComputeHQDescrepency", computed(&Ace::ComputeHQDescrepency, &Ace::mHQDescrepency)},
      {"Ace_ComputeWGSBACCoverage", computed(&Ace::ComputeWGSBACCoverage, &Ace::mWGSCoverage)},
      {"Ace_ComputeTemplateCoverage",
       computed(&Ace::ComputeTemplateCoverage, &Ace::mTemplateCoverage)},
      {"Ace_ComputeBadTemplateCoverage",
       computed(&Ace::ComputeBadTemplateCoverage, &Ace::mBadTemplateCoverage)},
      {"Ace_ComputeTemplateSpan", computed(&Ace::ComputeTemplateSpan, &Ace::mTemplateSpan)},
      {"Ace_ComputeQuality", computed(&Ace::ComputeQuality, &Ace::mQuality)},
      {"Ace_ComputeBadTemplateEndPoints",
       computed(&Ace::ComputeBadTemplateEndPoints, &Ace::mRStart1)},
  };
  for (const auto& [name, c] : arrays) {
    cases.push_back(c);
    cases.back().javaName = name;
  }

  for (const Case& c : cases) {
    int abandoned = 0;
    bool completed = false;
    for (long n = 0; !completed; ++n) {
      Ace ace;
      if (c.before != Before::kNothing) {
        ASSERT_GE(ace.Open(acePath.c_str()), 0);
      }
      if (c.before == Before::kRead || c.before == Before::kQualities) {
        while (ace.ReadContigBatch() != -1) {
        }
      }
      // Qualities for the discrepancies, the template cache for the end points.
      testsupport::QuietCapture quietOut(std::cout, 1 << 16);
      testsupport::QuietCapture err(std::cerr, 1 << 16);
      if (c.before == Before::kQualities) {
        ASSERT_GT(ace.GetReadQuality(qualPath.c_str()), 0);
        ace.ComputeBadTemplateCoverage(0);
      }
      const std::size_t said = err.Text().size();
      long result = 0;
      bool threw = false;
      bool failed = false;
      {
        testsupport::FailingAllocation failing(n);
        try {
          result = c.call(ace);
        } catch (...) {
          threw = true;
        }
        failed = failing.Failed();
      }
      completed = !failed;
      EXPECT_FALSE(threw) << c.javaName << ", allocation " << n;
      if (err.Text().find(Abandoned(c.javaName), said) == std::string::npos) continue;
      ++abandoned;
      EXPECT_EQ(result, c.failed) << c.javaName << ", allocation " << n;
      EXPECT_TRUE(c.emptied(ace)) << c.javaName << ", allocation " << n;
    }
    EXPECT_GT(abandoned, 0) << c.javaName;
  }
}

// Abandoned anywhere, in the Ace operation or in the export around it,
// Ace_GetAlignedCharacters gives Java null, never the "" of a window that
// no read overlaps.
TEST(OutOfMemory, AbandonedAlignedCharactersAreNullInJava) {
  FakeJni jni;
  const jlong handle = Java_VRXJNI_new_1Ace(jni.env(), nullptr);
  std::string path = TwentyReadsFiles().acePath;
  ASSERT_EQ(Java_VRXJNI_Ace_1Open(jni.env(), nullptr, handle, jni.Argument(path)), 20);
  ASSERT_EQ(Java_VRXJNI_Ace_1ReadContigBatch(jni.env(), nullptr, handle), -1);
  int abandoned = 0;
  for (long n = 0;; ++n) {
    testsupport::QuietCapture err(std::cerr, 1 << 16);
    jstring result = nullptr;
    bool failed = false;
    {
      testsupport::FailingAllocation failing(n);
      result = Java_VRXJNI_Ace_1GetAlignedCharacters(jni.env(), nullptr, handle, 0, 0, 50, 18);
      failed = failing.Failed();
    }
    if (err.Text().find(Abandoned("Ace_GetAlignedCharacters")) != std::string::npos) {
      ++abandoned;
      EXPECT_EQ(result, nullptr) << "allocation " << n;
    }
    if (!failed) {
      ASSERT_NE(result, nullptr);
      EXPECT_EQ(reinterpret_cast<const std::string*>(result)->size(), 20u);
      break;
    }
  }
  // Both inside the Ace and in the export.
  EXPECT_GE(abandoned, 2);
  Java_VRXJNI_delete_1Ace(jni.env(), nullptr, handle);
}

// Closing fails only for a caller that asked the stream for exceptions, here
// on a gzip file cut short: the line names the Java method, Ace_Close, and
// the reading has ended all the same.
TEST(OutOfMemory, AnAbandonedCloseNamesAce_Close) {
  const std::string& text = TwentyReadsFiles().aceText;
  const std::string whole = testsupport::ReadFile(testsupport::WriteGzipFile("whole.ace.gz", text));
  const std::string cut = testsupport::WriteFile("cut.ace.gz", whole.substr(0, whole.size() - 12));
  Ace ace;
  testsupport::QuietCapture err(std::cerr, 1 << 16);
  ASSERT_EQ(ace.Open(cut.c_str()), 20);
  while (ace.ReadContigBatch() != -1) {
  }
  ace.mAceFile.mStream.clear();
  ace.mAceFile.mStream.exceptions(std::ios::badbit);
  const std::size_t said = err.Text().size();
  ace.Close();
  const std::string closing = err.Text().substr(said);
  EXPECT_EQ(closing.rfind("ERROR: Ace_Close: ", 0), 0u) << closing;
  EXPECT_NE(closing.find("; the operation was abandoned.\n"), std::string::npos) << closing;
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  EXPECT_TRUE(ace.mAceFile.StreamEnded());
}

TEST(OutOfMemory, ABatchAbandonedMidContigEndsTheReading) {
  Fixture f;
  StreamCapture err(std::cerr);
  {
    AllocationLimit limit(kLimit);
    EXPECT_EQ(Java_VRXJNI_Ace_1ReadContigBatch(f.jni.env(), nullptr, f.handle), -1);
  }
  // With memory back, the reader does not go on from the middle of the
  // contig it abandoned, where it would take the rest for a new contig.
  EXPECT_EQ(Java_VRXJNI_Ace_1ReadContigBatch(f.jni.env(), nullptr, f.handle), -1);
  EXPECT_EQ(Java_VRXJNI_Ace_1GetContigSize(f.jni.env(), nullptr, f.handle, 1), 0);
  EXPECT_EQ(err.Text(), Abandoned("Ace_ReadContigBatch"));
}

}  // namespace
