// Times the per-read quality reader on a quality file against its assembly:
// streams the ACE file in, then times, separately, the read-name index, the
// reading and attaching of the quality file (AceFile::GetReadsQuality) and the
// steps the Java road runs after it (consensus records, forcing lengths, read
// trims).
//
//   AttachQualityFile FILE.ace[.gz] FILE.qual[.gz]
//
// The quality file is read through the gzip stream whatever its name, plain
// or compressed, as the Java road does.
#include <chrono>
#include <cstdio>
#include <string>

#include "AceFile.h"
#include "FileSizes.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

long long CountFilledReadRecords(const AceFile& assembly) {
  long long filled = 0;
  for (const Contig& contig : assembly)
    for (const SequenceQuality& record : contig.mReadQuality) filled += record.empty() ? 0 : 1;
  return filled;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE.ace[.gz] FILE.qual[.gz]\n", argv[0]);
    return 2;
  }
  auto start = Clock::now();
  AceFile assembly;
  if (assembly.Open(argv[1]) < 0) return 1;
  while (assembly.ReadContigBatch() != -1) {
  }
  assembly.Close();
  const double aceSeconds = SecondsSince(start);

  start = Clock::now();
  assembly.BuildReadHash();
  const double indexSeconds = SecondsSince(start);

  const long long text = TextBytes(argv[2]);
  start = Clock::now();
  igzstream qualities(argv[2]);
  if (qualities.fail()) {
    std::fprintf(stderr, "cannot open %s\n", argv[2]);
    return 1;
  }
  assembly.GetReadsQuality(qualities);
  const double readSeconds = SecondsSince(start);

  start = Clock::now();
  assembly.CopyBQToQuality();
  assembly.AddFakeQualityValues();
  assembly.CalculateReadTrims(1);
  const double afterSeconds = SecondsSince(start);

  const long long bytes = FileBytes(argv[2]);
  std::printf("ace read %.3f s; read-name index %.3f s\n", aceSeconds, indexSeconds);
  std::printf(
      "quality file bytes %lld  text bytes %lld  read+attach %.3f s  %.1f MB/s of text"
      "  records filled %lld\n",
      bytes, text, readSeconds, text / 1e6 / readSeconds, CountFilledReadRecords(assembly));
  std::printf("consensus records, forced lengths, read trims %.3f s\n", afterSeconds);
  return 0;
}
