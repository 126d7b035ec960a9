// Times the per-read quality reader on a quality file against its assembly:
// streams the ACE file in, then times, separately, the read-name index, the
// reading and attaching of the quality file (AceFile::GetReadsQuality) and the
// steps the Java road runs after it (consensus records, forcing lengths, read
// trims).
//
//   AttachQualityFile [--count-text] FILE.ace[.gz] FILE.qual[.gz]
//
// The quality file is read through the gzip stream, gzip or plain, as the Java
// road reads it. --count-text first reads it once to count its text, for a
// rate in MB/s.
#include <chrono>
#include <cstdio>
#include <string>

#include "AceFile.h"
#include "FileSizes.h"
#include "gzstream.h"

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
  const bool countText = TakeCountTextOption(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s [--count-text] FILE.ace[.gz] FILE.qual[.gz]\n", argv[0]);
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

  const long long text = countText ? TextBytes(argv[2]) : -1;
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
  std::printf("quality file bytes %lld  read+attach %.3f s", bytes, readSeconds);
  if (countText)
    std::printf("  text bytes %lld  %.1f MB/s of text", text, text / 1e6 / readSeconds);
  std::printf("  records filled %lld\n", CountFilledReadRecords(assembly));
  std::printf("consensus records, forced lengths, read trims %.3f s\n", afterSeconds);
  return 0;
}
