// A per-read quality file attached, through the exports, to parsed
// assemblies: a real one, and small hand-made contigs (pads, 'U' and 'C'
// reads, 'X'/'x' masks, a read name held by two contigs, a consensus ending
// in a pad) that come in a second batch, behind a contig of 250 short reads:
// qualities loaded after every batch must give what one load after the last
// batch gives. Input that starts with the gzip signature goes in under a
// ".gz" name, as a user would name it; the road reads either name through
// the gzip stream.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "FakeJni.h"
#include "JavaRoad.h"
#include "OutputCapture.h"
#include "ScratchFiles.h"

namespace {

using testsupport::FakeJni;
using testsupport::ScratchFile;

bool IsGzip(const std::uint8_t* data, std::size_t size) {
  return size >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

bool Exists(const char* path) { return std::ifstream(path).good(); }

// The hand-made assembly behind a contig of 250 one-base reads, so that its
// contigs come in a second batch.
std::string TwoBatchAssembly() {
  std::ifstream in(ORBISK_FUZZ_ASSEMBLY);
  std::string line;
  std::getline(in, line);  // the AS line, replaced
  std::ostringstream rest;
  rest << in.rdbuf();
  std::ostringstream os;
  os << "AS 3 258\n\nCO first 1 250 1 U\nA\n\nBQ\n 30\n\n";
  for (int r = 0; r < 250; ++r) os << "AF f" << r << " U 1\n";
  os << "BS 1 1 f0\n\n";
  for (int r = 0; r < 250; ++r) os << "RD f" << r << " 1 0 0\nA\n\nQA 1 1 1 1\nDS \n\n";
  os << rest.str();
  return os.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const testsupport::QuietStandardStreams quiet;  // for the whole run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFile plain(".qual");
  static const ScratchFile gzip(".qual.gz");
  static const bool withRealAssembly = Exists(ORBISK_FUZZ_REAL_ASSEMBLY);
  static const ScratchFile twoBatches(".ace");
  static const bool twoBatchesWritten = (twoBatches.Write(TwoBatchAssembly()), true);
  (void)twoBatchesWritten;
  static FakeJni jni;
  // Qualities matter only once attached: no pass before them.
  static const RoadLimits limits{false};
  static const RoadLimits everyBatch{false, true};

  const ScratchFile& quality = IsGzip(data, size) ? gzip : plain;
  quality.Write(data, size);
  if (withRealAssembly) RunJavaRoad(jni, ORBISK_FUZZ_REAL_ASSEMBLY, quality.path(), limits);
  // The hand-made contigs, with fresh string checksums so that the two roads
  // compare.
  FakeJni once;
  FakeJni batchByBatch;
  if (RunJavaRoad(once, twoBatches.path(), quality.path(), limits) !=
      RunJavaRoad(batchByBatch, twoBatches.path(), quality.path(), everyBatch))
    __builtin_trap();  // qualities loaded batch by batch differ from one load at the end
  return 0;
}
