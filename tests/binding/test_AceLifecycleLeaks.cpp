// One Ace after another, each opening a real assembly, reading it to the end,
// loading read qualities, computing every array and being destroyed: the
// memory held must not grow from one object to the next, and (under
// LeakSanitizer) nothing may be left unreleased.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "HeapUsage.h"
#include "OutputCapture.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"
#include "VRX.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using testsupport::AllocatedBytes;

struct Assembly {
  std::string ace;
  std::string quality;
};

// The whole Java road for one Ace; returns a sum of what it fetched, so the
// work cannot be skipped.
long RunOneAce(const Assembly& assembly) {
  Ace ace;
  long fetched = ace.Open(assembly.ace.c_str());
  while (ace.ReadContigBatch() != -1) {
  }
  fetched += ace.GetReadQuality(assembly.quality.c_str());
  for (int c = 0; c < ace.size(); ++c) {
    ace.ComputeCoverage(c);
    ace.ComputeQuality(c);
    ace.ComputeHQDescrepency(c);
    ace.ComputeWGSBACCoverage(c);
    ace.ComputeTemplateCoverage(c);
    ace.ComputeTemplateSpan(c);
    ace.ComputeBadTemplateCoverage(c);
    ace.ComputeBadTemplateEndPoints(c);
    const int middle = ace.GetContigSize(c) / 2;
    fetched += ace.GetCoverage(middle) + ace.GetQuality(middle) + ace.GetHQDescrepency(middle) +
               ace.GetWGSCoverage(middle) + ace.GetBACCoverage(middle) +
               ace.GetTemplateCoverage(middle) + ace.GetTemplateSpan(middle) +
               ace.GetBadTemplateCoverage(middle) + ace.GetNumBadTemplates();
    fetched += static_cast<long>(ace.GetAlignedCharacters(c, middle, middle, middle)->size());
    for (int r = 0; r < ace.GetNumReads(c); ++r) fetched += ace.GetAlignedCharacter(c, r, middle);
  }
  ace.Close();
  return fetched;
}

class AceLifecycleLeaks : public testsupport::TestWithFixtures<bool> {};

// Plain files, and the same files gzip-compressed.
TEST_P(AceLifecycleLeaks, ThousandObjectsLeaveNoMemoryBehind) {
  const bool gzip = GetParam();
  const std::string project = "bioperl/consed_project/test_project.fasta.screen";
  Assembly assemblies[] = {
      // 2 contigs, 'x' masks, a read name used twice; its reads are not in
      // the quality file.
      {testsupport::Fixture("biopython/contig1.ace"), testsupport::Fixture(project + ".qual")},
      // 1 contig of 2 reads, one complemented, with its own qualities.
      {testsupport::Fixture(project + ".ace.1"), testsupport::Fixture(project + ".qual")},
  };
  if (gzip) {
    const std::string qualities =
        testsupport::WriteGzipFile("qualities.gz", testsupport::ReadFile(assemblies[1].quality));
    for (Assembly& assembly : assemblies) {
      const std::string name = assembly.ace.substr(assembly.ace.rfind('/') + 1);
      assembly.ace = testsupport::WriteGzipFile(name + ".gz", testsupport::ReadFile(assembly.ace));
      assembly.quality = qualities;
    }
  }

  // The library's progress and diagnostic lines, 1,000 times over, would only
  // bury a failure: they are dropped while the loop runs.
  const testsupport::QuietStandardStreams quiet;
  long fetched = 0;
  std::size_t settled = 0;
  for (int round = 0; round < 1000; ++round) {
    for (const Assembly& assembly : assemblies) fetched += RunOneAce(assembly);
    if (round == 9) settled = AllocatedBytes();  // after the one-time buffers
  }
  const std::size_t after = AllocatedBytes();

  EXPECT_NE(fetched, 0);
  // Any per-object leak would show 990 times over.
  EXPECT_LT(after, settled + 4096)
      << "held " << settled << " bytes after 10 rounds, " << after << " after 1,000";
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "LeakSanitizer found leaks";
#endif
}

INSTANTIATE_TEST_SUITE_P(PlainAndGzip, AceLifecycleLeaks, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Gzip" : "Plain";
                         });

}  // namespace
