// Line reading through igzstream + GetLine on a plain and a gzip file of more
// than 100 MB, side by side with `cat FILE > /dev/null`, `zcat FILE > /dev/null`
// and references that separate the stream's fixed buffer from the line
// splitting: the stream's own reader in 299-byte reads (GzipFileReader, with
// the inflater the library was built with), raw gzread loops (299-byte and
// 64 KiB reads) and GetLine over a std::ifstream (plain file only).
//
// The files are generated once per run in a fresh temporary directory and
// removed at exit. Run a Release build, e.g.
//   bench_line_reading --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "CLibraryAdditions.h"
#include "GzipFileReader.h"
#include "gzstream.h"

extern char** environ;

namespace {

constexpr std::uint64_t kTargetBytes = 110'000'000;  // comfortably above 100 MB

// ACE-like text: mostly 60-column base lines, with record lines, blank lines
// and the occasional long line in between.
std::string AceLikeChunk(std::mt19937& random) {
  static const char kBases[] = "ACGTACGTACGTACGT*acgtN";
  std::uniform_int_distribution<int> base(0, sizeof kBases - 2);
  std::uniform_int_distribution<int> pick(0, 99);
  std::string text;
  for (int line = 0; line < 2000; ++line) {
    const int kind = pick(random);
    if (kind < 80) {
      for (int i = 0; i < 60; ++i) text += kBases[base(random)];
    } else if (kind < 90) {
      text += "AF read" + std::to_string(random() % 100000) + ".b1 U " +
              std::to_string(random() % 30000);
    } else if (kind < 95) {
      text += "QA 1 " + std::to_string(random() % 900) + " 1 " + std::to_string(random() % 900);
    } else if (kind < 99) {
      // blank line
    } else {
      for (int i = 0; i < 1500; ++i) text += kBases[base(random)];
    }
    text += '\n';
  }
  return text;
}

struct BenchFiles {
  std::filesystem::path dir;
  std::string plain;
  std::string gzip;
  std::uint64_t bytes = 0;  // uncompressed size of each

  BenchFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbisk-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir = pattern;
    plain = (dir / "lines.txt").string();
    gzip = (dir / "lines.txt.gz").string();

    std::ofstream out(plain, std::ios::binary);
    gzFile zout = gzopen(gzip.c_str(), "wb6");
    if (!out || !zout) throw std::runtime_error("cannot create benchmark files in " + dir.string());
    std::mt19937 random(20261214);
    while (bytes < kTargetBytes) {
      const std::string chunk = AceLikeChunk(random);
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
      gzwrite(zout, chunk.data(), static_cast<unsigned>(chunk.size()));
      bytes += chunk.size();
    }
    gzclose(zout);
  }
  ~BenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

const BenchFiles& Files() {
  static const BenchFiles files;
  return files;
}

void ReportRate(benchmark::State& state) {
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(Files().bytes) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

template <typename Stream>
void ReadLines(benchmark::State& state, const std::string& path) {
  std::string line;
  for (auto _ : state) {
    Stream in;
    in.open(path.c_str(), std::ios::in);
    std::uint64_t lines = 0;
    std::uint64_t chars = 0;
    while (GetLine(in, line)) {
      ++lines;
      chars += line.size();
    }
    if (chars + lines != Files().bytes) state.SkipWithError("line reading lost bytes");
    benchmark::DoNotOptimize(chars);
  }
  ReportRate(state);
}

void RawGzread(benchmark::State& state, const std::string& path, unsigned chunk) {
  std::vector<char> buffer(chunk);
  for (auto _ : state) {
    gzFile in = gzopen(path.c_str(), "rb");
    std::uint64_t total = 0;
    int got = 0;
    while ((got = gzread(in, buffer.data(), chunk)) > 0) total += static_cast<std::uint64_t>(got);
    gzclose(in);
    if (total != Files().bytes) state.SkipWithError("gzread lost bytes");
  }
  ReportRate(state);
}

void RawReader(benchmark::State& state, const std::string& path) {
  char buffer[299];
  for (auto _ : state) {
    GzipFileReader in;
    in.Open(path.c_str());
    std::uint64_t total = 0;
    long got = 0;
    while ((got = in.Read(buffer, sizeof buffer)) > 0) total += static_cast<std::uint64_t>(got);
    in.Close();
    if (total != Files().bytes) state.SkipWithError("the reader lost bytes");
  }
  ReportRate(state);
}

// Runs `program path > /dev/null` and waits for it.
void RunToDevNull(benchmark::State& state, const char* program, const std::string& path) {
  for (auto _ : state) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string name = program;
    std::string file = path;
    char* argv[] = {name.data(), file.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      state.SkipWithError((std::string(program) + " failed").c_str());
      break;
    }
  }
  ReportRate(state);
}

void BM_Plain_Cat(benchmark::State& state) { RunToDevNull(state, "cat", Files().plain); }
void BM_Plain_IgzstreamGetLine(benchmark::State& state) {
  ReadLines<igzstream>(state, Files().plain);
}
void BM_Plain_IfstreamGetLine(benchmark::State& state) {
  ReadLines<std::ifstream>(state, Files().plain);
}
void BM_Plain_Reader299(benchmark::State& state) { RawReader(state, Files().plain); }
void BM_Plain_Gzread299(benchmark::State& state) { RawGzread(state, Files().plain, 299); }
void BM_Plain_Gzread64K(benchmark::State& state) { RawGzread(state, Files().plain, 65536); }

void BM_Gzip_Zcat(benchmark::State& state) { RunToDevNull(state, "zcat", Files().gzip); }
void BM_Gzip_IgzstreamGetLine(benchmark::State& state) {
  ReadLines<igzstream>(state, Files().gzip);
}
void BM_Gzip_Reader299(benchmark::State& state) { RawReader(state, Files().gzip); }
void BM_Gzip_Gzread299(benchmark::State& state) { RawGzread(state, Files().gzip, 299); }
void BM_Gzip_Gzread64K(benchmark::State& state) { RawGzread(state, Files().gzip, 65536); }

// The report names the inflater under the stream.
[[maybe_unused]] const bool kInflaterNamed =
    (benchmark::AddCustomContext("inflater", GzipFileReader::Inflater()), true);

}  // namespace

#define LINE_BENCH(fn) BENCHMARK(fn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)
LINE_BENCH(BM_Plain_Cat);
LINE_BENCH(BM_Plain_IgzstreamGetLine);
LINE_BENCH(BM_Plain_IfstreamGetLine);
LINE_BENCH(BM_Plain_Reader299);
LINE_BENCH(BM_Plain_Gzread299);
LINE_BENCH(BM_Plain_Gzread64K);
LINE_BENCH(BM_Gzip_Zcat);
LINE_BENCH(BM_Gzip_IgzstreamGetLine);
LINE_BENCH(BM_Gzip_Reader299);
LINE_BENCH(BM_Gzip_Gzread299);
LINE_BENCH(BM_Gzip_Gzread64K);
