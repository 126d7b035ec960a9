// The two readers of whitespace-separated quality values on a generated
// assembly: the BQ parser over every contig's BQ section, the quality-file
// reader over the whole quality file (conversion alone, from memory), and the
// read-and-attach step from the file as the Java road runs it.
//
// The data is PREFIX.ace and PREFIX.qual with PREFIX from ORBISK_BENCH_PREFIX;
// without it, a 20 MB assembly is generated once per run with the
// GenerateAssembly tool built next to this program. Run a Release build, e.g.
//   ORBISK_BENCH_PREFIX=/data/asm20 bench_quality_parsing --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AceFile.h"
#include "CLibraryAdditions.h"
#include "ReadArrays.h"

extern char** environ;

namespace {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs GenerateAssembly (built next to this program) for PREFIX.
void Generate(const std::string& prefix) {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  std::string program = (self.parent_path() / "GenerateAssembly").string();
  std::string target = prefix;
  std::string size = "20M";
  char* argv[] = {program.data(), target.data(), size.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0 ||
      waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("cannot run " + program);
}

// Every contig's BQ section (its value lines and the blank line after them),
// in contig order, from the ACE text.
std::string BQSections(const std::string& ace) {
  std::istringstream in(ace);
  std::string sections;
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (inSection) {
      sections += line + '\n';
      if (line.empty()) inSection = false;
    } else if (line == "BQ") {
      inSection = true;
    }
  }
  return sections;
}

struct BenchData {
  std::filesystem::path scratch;  // generated files, removed at exit
  std::string aceFile;
  std::string qualityFile;
  std::string quality;     // the quality file's text
  std::string bqSections;  // the BQ sections of the ACE file
  AceFile assembly;        // every contig, with its read-name index

  BenchData() {
    const char* prefix = std::getenv("ORBISK_BENCH_PREFIX");
    std::string base;
    if (prefix != nullptr && *prefix != '\0') {
      base = prefix;
    } else {
      std::string pattern =
          (std::filesystem::temp_directory_path() / "orbisk-bench-XXXXXX").string();
      if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
      scratch = pattern;
      base = (scratch / "asm").string();
      Generate(base);
    }
    aceFile = base + ".ace";
    qualityFile = base + ".qual";
    quality = ReadWholeFile(qualityFile);
    bqSections = BQSections(ReadWholeFile(aceFile));
    if (assembly.Open(aceFile) < 0) throw std::runtime_error("cannot open " + aceFile);
    while (assembly.ReadContigBatch() != -1) {
    }
    assembly.Close();
    assembly.BuildReadHash();
  }
  ~BenchData() {
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
  }
};

BenchData& Data() {
  static BenchData data;
  return data;
}

void ReportRate(benchmark::State& state, std::size_t bytes) {
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

// ParseBQ over every contig's BQ section, in contig order, from one stream.
void BM_ParseBQ(benchmark::State& state) {
  BenchData& data = Data();
  AceFile& assembly = data.assembly;
  std::istringstream in(data.bqSections);
  std::string line;
  for (auto _ : state) {
    in.clear();
    in.seekg(0);
    std::size_t values = 0;
    for (int contig = 0; contig < assembly.size(); ++contig) {
      line = "BQ";
      assembly.ParseBQ(in, line, contig);
      values += assembly[static_cast<std::size_t>(contig)].mConsensusQuality.size();
    }
    benchmark::DoNotOptimize(values);
  }
  ReportRate(state, data.bqSections.size());
}

// GetNextQuality over the whole quality file, from memory.
void BM_GetNextQuality(benchmark::State& state) {
  BenchData& data = Data();
  std::istringstream in(data.quality);
  SequenceQuality record;
  for (auto _ : state) {
    in.clear();
    in.seekg(0);
    readbuf[0] = '^';
    std::size_t values = 0;
    do {
      data.assembly.GetNextQuality(in, record);
      values += record.size();
    } while (!in.eof() && !in.fail());
    benchmark::DoNotOptimize(values);
  }
  ReportRate(state, data.quality.size());
}

// GetReadsQuality from the plain quality file into reads without qualities.
void BM_GetReadsQuality(benchmark::State& state) {
  BenchData& data = Data();
  for (auto _ : state) {
    state.PauseTiming();
    for (Contig& contig : data.assembly) readarrays::Resize(contig, readarrays::kReadQuality, 0);
    state.ResumeTiming();
    igzstream in(data.qualityFile.c_str());
    data.assembly.GetReadsQuality(in);
  }
  ReportRate(state, data.quality.size());
}

}  // namespace

BENCHMARK(BM_ParseBQ)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GetNextQuality)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GetReadsQuality)->Unit(benchmark::kMillisecond)->MinTime(1.0);
