// Writes a deterministic synthetic assembly for benchmarks: PREFIX.ace and the
// matching per-read quality file PREFIX.qual, plain text (compress them with gzip
// for the gzip measurements).
//
//   GenerateAssembly PREFIX SIZE [SEED]
//
// SIZE is the approximate size of the ACE file in bytes (suffixes k, M, G allowed).
// The assembly has many contigs of 2,000 to 32,000 columns at about 8x depth; reads
// carry pads, mixed 'U'/'C' orientation, DS lines with TEMPLATE:/DIRECTION:, mate
// pairs, names holding "gnl|ti|" and BAC-style names; every contig has BQ and BS.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Writes a synthetic ACE file and its per-read quality file from one seeded Random stream, so the
// same seed and size always give the same bytes. main builds one contig per pass until the ACE
// output reaches the target size: MakeConsensus draws padded columns, MakeReads places reads (a
// mate follows the read before it), and then the CO, consensus, BQ, AF and BS records are written.
// WriteRead then writes each read's RD, QA and DS records to the ACE file and its values to the
// quality file. The AS line is reserved as 40 blanks at the start and overwritten once the counts
// are known.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {  // splitmix64: fast and identical on every platform
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // n must be positive. Between is inclusive at both ends: Between(4, 60) gives 4 through 60.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

 private:
  std::uint64_t state_;
};

struct Read {
  std::string name;
  std::string bases;   // padded, as aligned
  int alignStart = 1;  // 1-based
  char complement = 'U';
  std::string templateName;
  bool forward = true;
};

class Output {
 public:
  // A path that cannot be opened ends the whole process, after perror names it.
  explicit Output(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
    if (file_ == nullptr) {
      std::perror(path.c_str());
      std::exit(1);
    }
  }
  ~Output() {
    if (file_ != nullptr) std::fclose(file_);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // written_ counts only what Write passes on. RewriteAt overwrites bytes that are already
  // counted, so it leaves the count alone.
  void Write(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), file_);
    written_ += text.size();
  }
  // Cuts the text into lines of at most width characters: 120 characters at width 50 give lines of
  // 50, 50 and 20. Empty text writes nothing.
  void WriteWrapped(const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < text.size(); i += width) Write(text.substr(i, width) + "\n");
  }
  // The text must fit in the space it overwrites. main writes nothing after this call, so the
  // moved file position does no harm.
  void RewriteAt(long offset, const std::string& text) {
    std::fseek(file_, offset, SEEK_SET);
    std::fwrite(text.data(), 1, text.size(), file_);
  }
  std::uint64_t Written() const { return written_; }

 private:
  std::FILE* file_;
  std::uint64_t written_ = 0;
};

const char kBases[] = "ACGT";

std::string MakeConsensus(Random& rng, int length) {
  std::string consensus(static_cast<std::size_t>(length), 'A');
  // About one column in 50 becomes a pad '*'.
  for (char& c : consensus) c = rng.Below(50) == 0 ? '*' : kBases[rng.Below(4)];
  consensus.back() = kBases[rng.Below(4)];  // real assemblers end a contig on a base
  return consensus;
}

// Three draws in ten give a "gnl|ti|" name, two a BAC-style name, and the rest an "rd" name. A
// second mate gets ".g1" and a first read ".b1". Mates share the serial, because only first reads
// advance it.
std::string ReadName(Random& rng, long serial, bool second) {
  const int kind = rng.Below(10);
  std::string suffix = second ? ".g1" : ".b1";
  if (kind < 3) return "gnl|ti|" + std::to_string(100000 + serial) + suffix;
  if (kind < 5) {  // five letters, a digit, a letter, four digits: a BAC-style name
    std::string name = "BACRD";
    // For serial 123 this gives '3', then 'A' + 19 = 'T', then "0123", making
    // "BACRD3T0123_123.b1".
    name += static_cast<char>('0' + serial % 10);
    name += static_cast<char>('A' + serial % 26);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04ld", serial % 10000);
    return name + digits + "_" + std::to_string(serial) + suffix;
  }
  return "rd" + std::to_string(serial) + suffix;
}

std::string ReadBases(Random& rng, const std::string& consensus, int start, int length) {
  std::string bases(static_cast<std::size_t>(length), 'a');
  for (int k = 0; k < length; ++k) {
    // column is 0-based, while start is 1-based. Positions outside the consensus, such as a
    // negative start, get random bases.
    const int column = start - 1 + k;
    char c = (column >= 0 && column < static_cast<int>(consensus.size()))
                 ? consensus[static_cast<std::size_t>(column)]
                 : kBases[rng.Below(4)];
    // One non-pad base in 100 is replaced. The first and last 20 are lowercased, which matches the
    // clip in the QA line.
    if (c != '*' && rng.Below(100) == 0) c = kBases[rng.Below(4)];
    const bool edge = k < 20 || k >= length - 20;
    if (edge && c != '*') c = static_cast<char>(c - 'A' + 'a');
    bases[static_cast<std::size_t>(k)] = c;
  }
  return bases;
}

std::vector<Read> MakeReads(Random& rng, const std::string& consensus, long& serial) {
  const int length = static_cast<int>(consensus.size());
  // Aims at 8x depth for reads of about 600 bases on average: 2,000 columns give 2000 * 8 / 600 =
  // 26 reads.
  const int count = std::max(2, length * 8 / 600);
  std::vector<Read> reads;
  reads.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Only an odd index can be a second mate, so reads.back() is always its partner. Seven times
    // in eight it takes the mate role.
    const bool second = i % 2 == 1 && rng.Below(8) != 0;  // most reads have a mate
    Read read;
    if (second) {
      const Read& mate = reads.back();
      read.templateName = mate.templateName;
      read.forward = !mate.forward;
      // The mate lies 200 to 2,500 columns beyond its partner, but never starts past length - 50.
      read.alignStart = std::min(length - 50, mate.alignStart + rng.Between(200, 2500));
    } else {
      ++serial;
      read.templateName = "tmpl" + std::to_string(serial);
      read.forward = rng.Below(2) == 0;
      // A first read may start up to 60 columns before the contig.
      read.alignStart = rng.Between(-60, std::max(1, length - 300));
    }
    read.complement = rng.Below(2) == 0 ? 'U' : 'C';
    read.name = ReadName(rng, serial, second);
    read.bases = ReadBases(rng, consensus, read.alignStart, rng.Between(300, 900));
    reads.push_back(std::move(read));
  }
  return reads;
}

// One value per non-pad column, 50 to a line, with each value led by a space.
void WriteConsensusQuality(Output& ace, Random& rng, const std::string& consensus) {
  ace.Write("BQ\n");
  std::string line;
  int onLine = 0;
  for (char c : consensus) {
    if (c == '*') continue;
    line += ' ' + std::to_string(rng.Between(0, 90));
    if (++onLine == 50) {
      ace.Write(line + "\n");
      line.clear();
      onLine = 0;
    }
  }
  if (!line.empty()) ace.Write(line + "\n");
  ace.Write("\n");
}

// Writes one BS line for every 500 columns, so the count matches segments in the CO line. Each
// segment names a read chosen by segment index modulo the read count.
void WriteBaseSegments(Output& ace, const std::vector<Read>& reads, int length) {
  const int step = 500;
  for (int start = 1; start <= length; start += step) {
    const int end = std::min(length, start + step - 1);
    const Read& read = reads[static_cast<std::size_t>(start / step) % reads.size()];
    ace.Write("BS " + std::to_string(start) + " " + std::to_string(end) + " " + read.name + "\n");
  }
  ace.Write("\n");
}

void WriteRead(Output& ace, Output& qual, Random& rng, const Read& read) {
  const int length = static_cast<int>(read.bases.size());
  ace.Write("RD " + read.name + " " + std::to_string(length) + " 0 0\n");
  ace.WriteWrapped(read.bases, 50);
  // Clips 20 bases from each end of the read, the same bases ReadBases lowercased.
  ace.Write("\nQA 1 " + std::to_string(length) + " 21 " + std::to_string(length - 20) + "\n");
  ace.Write("DS CHROMAT_FILE: " + read.name + " PHD_FILE: " + read.name +
            ".phd.1 TIME: Mon Dec 14 12:00:00 2026 TEMPLATE: " + read.templateName +
            " DIRECTION: " + (read.forward ? "fwd" : "rev") + "\n\n");

  qual.Write(">" + read.name + " PHD_FILE: " + read.name + ".phd.1\n");
  std::string line;
  int onLine = 0;
  // Pads get no value, so a record holds one value per unpadded base.
  for (char c : read.bases) {
    if (c == '*') continue;
    if (onLine > 0) line += ' ';
    line += std::to_string(rng.Between(4, 60));
    if (++onLine == 50) {
      qual.Write(line + "\n");
      line.clear();
      onLine = 0;
    }
  }
  if (!line.empty()) qual.Write(line + "\n");
}

// Suffixes are binary multiples: "1.5M" gives 1.5 * 1048576 = 1572864. Text that is not a number,
// or a value of zero or less, gives 0.
std::uint64_t ParseSize(const char* text) {
  char* end = nullptr;
  double value = std::strtod(text, &end);
  switch (*end) {
    case 'k':
    case 'K':
      value *= 1024.0;
      break;
    case 'm':
    case 'M':
      value *= 1024.0 * 1024.0;
      break;
    case 'g':
    case 'G':
      value *= 1024.0 * 1024.0 * 1024.0;
      break;
    default:
      break;
  }
  return value > 0 ? static_cast<std::uint64_t>(value) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PREFIX SIZE [SEED]\n", argv[0]);
    return 2;
  }
  const std::string prefix = argv[1];
  const std::uint64_t target = ParseSize(argv[2]);
  Random rng(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261214ULL);

  Output ace(prefix + ".ace");
  Output qual(prefix + ".qual");
  const std::string placeholder(40, ' ');
  ace.Write(placeholder + "\n\n");  // the AS line is written once the counts are known

  long contigs = 0;
  long totalReads = 0;
  long serial = 0;
  // The size is checked before each contig, so the file ends up to one contig past the target. A
  // target of 0 writes no contigs, because the placeholder is already written.
  while (ace.Written() < target) {
    const std::string consensus = MakeConsensus(rng, rng.Between(2000, 32000));
    const std::vector<Read> reads = MakeReads(rng, consensus, serial);
    const int length = static_cast<int>(consensus.size());
    const int segments = (length + 499) / 500;
    ++contigs;
    totalReads += static_cast<long>(reads.size());

    ace.Write("CO Contig" + std::to_string(contigs) + " " + std::to_string(length) + " " +
              std::to_string(reads.size()) + " " + std::to_string(segments) + " U\n");
    ace.WriteWrapped(consensus, 50);
    ace.Write("\n");
    WriteConsensusQuality(ace, rng, consensus);
    for (const Read& read : reads)
      ace.Write("AF " + read.name + " " + read.complement + " " + std::to_string(read.alignStart) +
                "\n");
    WriteBaseSegments(ace, reads, length);
    for (const Read& read : reads) WriteRead(ace, qual, rng, read);
  }
  // Overwrites the first of the 40 blanks. Whatever the AS text leaves uncovered stays as trailing
  // blanks on that line.
  ace.RewriteAt(0, "AS " + std::to_string(contigs) + " " + std::to_string(totalReads));
  std::printf("%s.ace: %ld contigs, %ld reads, %llu bytes\n", prefix.c_str(), contigs, totalReads,
              static_cast<unsigned long long>(ace.Written()));
  return 0;
}
