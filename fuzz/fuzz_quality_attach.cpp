// A per-read quality file attached, through the exports, to parsed
// assemblies: a small hand-made one (pads, 'U' and 'C' reads, 'X'/'x' masks,
// a read name held by two contigs, a consensus ending in a pad) and a real
// one. Input that starts with the gzip signature goes in under a ".gz" name,
// so the gzip path is taken; anything else is read as a plain file.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "FakeJni.h"
#include "JavaRoad.h"
#include "ScratchFile.h"

namespace {

bool IsGzip(const std::uint8_t* data, std::size_t size) {
  return size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

bool Exists(const char* path) { return std::ifstream(path).good(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceStandardStreams();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFile plain(".qual");
  static const ScratchFile gzip(".qual.gz");
  static const bool withRealAssembly = Exists(ORBISK_FUZZ_REAL_ASSEMBLY);
  static FakeJni jni;
  // Qualities matter only once attached: no pass before them.
  static const RoadLimits limits{false};

  const ScratchFile& quality = IsGzip(data, size) ? gzip : plain;
  quality.Write(data, size);
  RunJavaRoad(jni, ORBISK_FUZZ_ASSEMBLY, quality.path(), limits);
  if (withRealAssembly) RunJavaRoad(jni, ORBISK_FUZZ_REAL_ASSEMBLY, quality.path(), limits);
  return 0;
}
