// Loads an ACE file (plain or gzip) through the streaming reader, then writes
// every contig back with WriteAce after an AS line, and prints the time and
// the MB/s of ACE text written. Only the writing is timed.
//
//   WriteAceFile IN OUT      (OUT may be /dev/null to leave the disk out)
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <vector>

#include "AceFile.h"
#include "AceText.h"

namespace {

// Passes everything on to another buffer and counts the bytes, so that the
// figure holds for /dev/null too.
class CountingBuffer : public std::streambuf {
 public:
  explicit CountingBuffer(std::streambuf* target) : mTarget(target) {}
  long long Bytes() const { return mBytes; }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::streamsize written = mTarget->sputn(s, n);
    mBytes += written;
    return written;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    ++mBytes;
    return mTarget->sputc(traits_type::to_char_type(c));
  }
  int sync() override { return mTarget->pubsync(); }

 private:
  std::streambuf* mTarget;
  long long mBytes = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s IN.ace[.gz] OUT.ace\n", argv[0]);
    return 2;
  }
  AceFile assembly;
  if (assembly.Open(argv[1]) < 0) return 1;
  while (assembly.ReadContigBatch() != -1) {
  }
  assembly.Close();
  const std::vector<Contig*> contigs =
      testsupport::FirstContigs(assembly, testsupport::ParsedContigs(assembly));
  long long reads = 0;
  for (const Contig* contig : contigs) reads += static_cast<long long>(contig->mReads.size());

  std::ofstream file(argv[2], std::ios::binary);
  CountingBuffer counter(file.rdbuf());
  std::ostream out(&counter);
  const auto start = std::chrono::steady_clock::now();
  testsupport::WriteAssembly(out, contigs);
  file.close();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!out || !file) {
    std::fprintf(stderr, "writing %s failed\n", argv[2]);
    return 1;
  }
  std::printf("contigs %zu  reads %lld  ACE text %lld bytes  write %.3f s  %.1f MB/s\n",
              contigs.size(), reads, counter.Bytes(), seconds, counter.Bytes() / 1e6 / seconds);
  return 0;
}
