// Inputs that fuzzing turned up, kept as regression tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <string>

#include "AceFile.h"
#include "AceReading.h"
#include "HeapUsage.h"
#include "OutputCapture.h"
#include "ScratchFiles.h"

namespace {

using testsupport::AllocatedBytes;

// A small file whose AS line announces 100,000 contigs. Each empty contig
// used to allocate the bucket arrays of its four hashed indexes (about 6 kB),
// so a few bytes of header claimed gigabytes (AS 3000000 took some 20 GB).
// Open now builds a head start of the slots, the others only as their CO
// records arrive, and a slot costs no more than its place in the vector.
TEST(FuzzRegressions, AnnouncedContigsCostNoMoreThanTheirSlots) {
  // Room in the file for that many CO records ("CO" and a line feed), so the
  // count is not refused.
  constexpr std::size_t kAnnounced = 100000;
  const std::string path = testsupport::WriteFile(
      "announces-many.ace", "AS 100000 0\n" + std::string(3 * kAnnounced, '\n'));
  const std::size_t before = AllocatedBytes();
  AceFile assembly;
  ASSERT_EQ(assembly.Open(path), 0);
  ASSERT_EQ(assembly.size(), acereading::kSlotsHeadStart);
  EXPECT_EQ(assembly.mNumContigs, static_cast<int>(kAnnounced));
  const std::size_t perContig = (AllocatedBytes() - before) / acereading::kSlotsHeadStart;
  EXPECT_LE(perContig, sizeof(Contig) + 64) << "heap bytes per announced, empty contig";
  testsupport::StreamCapture err(std::cerr);
  EXPECT_EQ(assembly.ReadContigBatch(), -1);
  EXPECT_EQ(assembly.size(), acereading::kSlotsHeadStart);
}

// Contigs whose CO lines announce far more reads than they hold: the room
// set aside for the announced reads is given back once each contig is read,
// so a few bytes per CO line cannot claim megabytes that stay.
TEST(FuzzRegressions, AnnouncedReadsKeepNoRoomTheyDoNotTake) {
  std::string text = "AS 200 200\n\n";
  for (int i = 0; i < 200; ++i)
    text += "CO c" + std::to_string(i) + " 4 1000000 0 U\nACGT\n\nAF r" + std::to_string(i) +
            " U 1\n\nRD r" + std::to_string(i) + " 4 0 0\nACGT\n\n";
  const std::string path = testsupport::WriteFile("announces-many-reads.ace", text);
  const std::size_t before = AllocatedBytes();
  AceFile assembly;
  ASSERT_EQ(assembly.Open(path), 200);
  while (assembly.ReadContigBatch() != -1) {
  }
  ASSERT_EQ(assembly.mNextContig, 200);
  for (const Contig& contig : assembly) {
    ASSERT_EQ(contig.mReads.size(), 1u);
    EXPECT_EQ(contig.mReads.capacity(), 1u);
    EXPECT_EQ(contig.mAlignStart.capacity(), 1u);
  }
  EXPECT_LE(AllocatedBytes() - before, 200u * 4096) << "heap bytes for 200 one-read contigs";
}

}  // namespace
