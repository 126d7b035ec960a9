// Inputs that fuzzing turned up, kept as regression tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "AceFile.h"
#include "HeapUsage.h"
#include "TestFiles.h"

namespace {

using testheap::AllocatedBytes;

// A 14-byte file whose AS line announces 100,000 contigs: Open builds them all
// before reading any. Each empty contig used to allocate the bucket arrays of
// its four hashed indexes (about 6 kB), so a few bytes of header claimed
// gigabytes (AS 3000000 took some 20 GB). An announced contig costs no more
// than its own slot in the contig vector.
TEST(FuzzRegressions, AnnouncedContigsCostNoMoreThanTheirSlots) {
  const std::string path = testfiles::WriteFile("announces-many.ace", "AS 100000 0\n\n");
  constexpr std::size_t kAnnounced = 100000;
  const std::size_t before = AllocatedBytes();
  AceFile assembly;
  ASSERT_EQ(assembly.Open(path), 0);
  ASSERT_EQ(assembly.size(), static_cast<int>(kAnnounced));
  const std::size_t perContig = (AllocatedBytes() - before) / kAnnounced;
  EXPECT_LE(perContig, sizeof(Contig) + 64) << "heap bytes per announced, empty contig";
  EXPECT_EQ(assembly.ReadContigBatch(), -1);
}

}  // namespace
