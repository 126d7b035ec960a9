// Read qualities loaded batch by batch: whatever the order of calls and
// files, the Ace gives the records, trims, return values and messages that
// the plain steps give when they run over every contig on every call.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "HeapUsage.h"
#include "OutputCapture.h"
#include "ScratchFiles.h"
#include "VRX.h"

namespace {

// ---- A generated assembly with a quality file that holds every awkward case

class Random {
 public:
  explicit Random(unsigned seed) : mState(seed) {}
  int Below(int n) {
    mState = mState * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((mState >> 33) % static_cast<unsigned long long>(n));
  }

 private:
  unsigned long long mState;
};

struct GeneratedRead {
  std::string name;
  std::string bases;  // padded
  char complement;
};

struct GeneratedContig {
  std::string name;
  std::string consensus;
  std::vector<int> bq;
  std::vector<GeneratedRead> reads;
};

int Unpadded(const std::string& bases) {
  return static_cast<int>(
      std::count_if(bases.begin(), bases.end(), [](char c) { return c != '*'; }));
}

std::string RandomBases(Random& random, int length) {
  std::string bases;
  for (int i = 0; i < length; ++i) bases += random.Below(12) == 0 ? '*' : "ACGT"[random.Below(4)];
  return bases;
}

// Contigs of 30 to 150 reads, so that a batch of more than 249 reads holds
// two to six of them. Some read names recur in other contigs, one twice in
// one contig; reads carry pads and 'X'-masked ends; some BQ records are too
// short for their consensus.
std::vector<GeneratedContig> GenerateContigs(Random& random) {
  std::vector<GeneratedContig> contigs(14);
  for (std::size_t c = 0; c < contigs.size(); ++c) {
    GeneratedContig& contig = contigs[c];
    contig.name = "Contig" + std::to_string(c + 1);
    contig.consensus = RandomBases(random, 60 + random.Below(60));
    const int values = Unpadded(contig.consensus) - (c % 5 == 3 ? 4 : 0);
    for (int i = 0; i < values; ++i) contig.bq.push_back(random.Below(60));
    const int reads = 30 + random.Below(121);
    for (int j = 0; j < reads; ++j) {
      GeneratedRead read;
      read.name = "c" + std::to_string(c) + "r" + std::to_string(j);
      if (j % 37 == 5) read.name = "shared" + std::to_string(j % 3);  // in several contigs
      if (c == 4 && j == 9) read.name = "c4r2";                       // twice in one contig
      read.bases = RandomBases(random, 20 + random.Below(60));
      if (read.bases.size() > 50 && j % 4 == 0) read.bases.replace(0, 3, "XXx");
      if (read.bases.size() > 50 && j % 6 == 0) read.bases.replace(read.bases.size() - 2, 2, "xX");
      read.complement = random.Below(2) ? 'C' : 'U';
      contig.reads.push_back(read);
    }
  }
  return contigs;
}

std::string WrappedLines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); i += 50) out += text.substr(i, 50) + "\n";
  return out;
}

std::string AceText(const std::vector<GeneratedContig>& contigs) {
  std::size_t reads = 0;
  for (const GeneratedContig& contig : contigs) reads += contig.reads.size();
  std::ostringstream os;
  os << "AS " << contigs.size() << " " << reads << "\n\n";
  for (const GeneratedContig& contig : contigs) {
    os << "CO " << contig.name << " " << contig.consensus.size() << " " << contig.reads.size()
       << " 1 U\n"
       << WrappedLines(contig.consensus) << "\nBQ\n";
    for (int value : contig.bq) os << value << " ";
    os << "\n\n";
    for (std::size_t j = 0; j < contig.reads.size(); ++j)
      os << "AF " << contig.reads[j].name << " " << contig.reads[j].complement << " "
         << 1 + static_cast<int>(j % 40) << "\n";
    os << "BS 1 " << contig.consensus.size() << " " << contig.reads[0].name << "\n\n";
    for (const GeneratedRead& read : contig.reads) {
      os << "RD " << read.name << " " << read.bases.size() << " 0 0\n"
         << WrappedLines(read.bases) << "\nQA 1 " << read.bases.size() << " 1 " << read.bases.size()
         << "\nDS CHROMAT_FILE: " << read.name << "\n\n";
    }
  }
  return os.str();
}

// One record per read name, `salt` varying the values, in an order that is
// not the assembly's. Some reads have no record, some too few or too many
// values, some values outside 0..255; one name has an empty record before
// its real one, one a second record that must lose, one a blank line among
// its values.
std::string QualityText(const std::vector<GeneratedContig>& contigs, int salt, Random& random) {
  std::vector<std::pair<std::string, int>> reads;  // name, unpadded length
  for (const GeneratedContig& contig : contigs)
    for (const GeneratedRead& read : contig.reads)
      reads.emplace_back(read.name, Unpadded(read.bases));
  for (std::size_t i = reads.size(); i > 1; --i)
    std::swap(reads[i - 1], reads[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);

  std::ostringstream os;
  for (std::size_t k = 0; k < reads.size(); ++k) {
    const auto& [name, length] = reads[k];
    if (k % 23 == 7) continue;  // no record
    if (k % 41 == 3) os << ">" << name << "\n";
    int count = length;
    if (k % 19 == 4) count -= 3;
    if (k % 29 == 2) count += 5;
    os << ">" << name << " PHD_FILE: " << name << ".phd." << salt << "\n";
    for (int i = 0; i < count; ++i) {
      int value = (i * 7 + salt * 13 + static_cast<int>(k)) % 61;
      if (k % 31 == 1 && i == 2) value = 300 + salt;
      if (k % 43 == 6 && i == 4) value = -5;
      os << value << (i % 25 == 24 ? "\n" : " ");
      if (k % 47 == 8 && i == 10) os << "\n\n";
    }
    os << "\n";
    if (k % 53 == 9) os << ">" << name << " later\n" << std::string(200, '9') << "\n";
  }
  return os.str();
}

// ---- The plain steps, every contig on every call ----------------------------

// What a call returns and writes on standard error.
struct CallResult {
  int returned;
  std::string messages;
};

CallResult PlainCall(AceFile& ace, const std::string& path) {
  testsupport::CaptureStderr();
  ace.BuildReadHash();
  igzstream input(path.c_str());
  const bool opened = !input.fail();
  if (!opened) std::cerr << "Unable to open " << path << std::endl;
  std::cerr << "Reading " << path << "..." << std::flush;
  auto filled = [&ace] {
    int count = 0;
    for (const Contig& contig : ace)
      for (const SequenceQuality& record : contig.mReadQuality) count += record.empty() ? 0 : 1;
    return count;
  };
  const int before = filled();
  if (opened) {
    ace.GetReadsQuality(input);
  } else {
    ace.SizeReadQualities();
  }
  const int attached = filled() - before;
  std::cerr << "done." << std::endl;
  ace.CopyBQToQuality();
  ace.AddFakeQualityValues();
  ace.CalculateReadTrims(1);
  return {opened ? attached : -1, testsupport::GetCapturedStderr()};
}

CallResult AceCall(Ace& ace, const std::string& path) {
  testsupport::CaptureStderr();
  const int returned = ace.GetReadQuality(path.c_str());
  return {returned, testsupport::GetCapturedStderr()};
}

// The state that the quality steps leave in an assembly, as text.
std::string QualityState(const AceFile& ace) {
  std::ostringstream os;
  for (int c = 0; c < ace.size(); ++c) {
    const Contig& contig = ace[static_cast<std::size_t>(c)];
    os << "contig " << c << " trims";
    for (std::size_t j = 0; j < contig.mReadTrimStart.size(); ++j)
      os << " " << contig.mReadTrimStart[j] << ":" << contig.mReadTrimEnd.at(j);
    os << "\n";
    for (const SequenceQuality& record : contig.mReadQuality) {
      os << " [" << record.mName << "|" << record.mDescription << "]";
      for (int value : record) os << " " << value;
      os << "\n";
    }
    std::vector<std::pair<std::string, int>> index(contig.mReadIdxMap.begin(),
                                                   contig.mReadIdxMap.end());
    std::sort(index.begin(), index.end());
    for (const auto& [name, j] : index) os << " " << name << "=" << j;
    os << "\n";
  }
  for (std::size_t c = 0; c < ace.mContigQualities.size(); ++c) {
    os << "consensus record " << c << ":";
    for (int value : ace.mContigQualities[c]) os << " " << value;
    os << "\n";
  }
  std::vector<std::pair<std::string, int>> contigsOfNames(ace.mReadContigs.begin(),
                                                          ace.mReadContigs.end());
  std::sort(contigsOfNames.begin(), contigsOfNames.end());
  for (const auto& [name, c] : contigsOfNames) os << name << "@" << c << " ";
  return os.str();
}

// The lines of `messages` that say something of the records, sorted:
// without the reading and opening lines, and without the lines about
// contigs in `done` (which the plain steps repeat on every call).
std::vector<std::string> RecordMessages(const std::string& messages,
                                        const std::vector<std::string>& done = {}) {
  std::vector<std::string> lines;
  std::istringstream in(messages);
  std::string line;
  while (std::getline(in, line)) {
    // Messages of the attachment follow "Reading PATH..." on its line.
    if (line.rfind("Reading ", 0) == 0) line.erase(0, line.find("...") + 3);
    if (line.empty() || line == "done." || line.rfind("Unable to open ", 0) == 0) continue;
    const bool aboutDone = std::any_of(done.begin(), done.end(), [&line](const std::string& name) {
      return line.rfind("Forcing quality size match:" + name + " ", 0) == 0;
    });
    if (!aboutDone) lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// ---- Call schedules -----------------------------------------------------------

struct Files {
  std::string assembly;
  std::string first;   // quality file
  std::string second;  // another quality file, other values
  std::string firstText;
  std::string secondText;
};

const Files& GeneratedFiles() {
  static const Files files = [] {
    Random random(21);
    const std::vector<GeneratedContig> contigs = GenerateContigs(random);
    Files made;
    made.assembly = testsupport::WriteFile("batches.ace", AceText(contigs));
    made.firstText = QualityText(contigs, 1, random);
    made.secondText = QualityText(contigs, 2, random);
    made.first = testsupport::WriteGzipFile("first.qual", made.firstText);
    made.second = testsupport::WriteFile("second.qual", made.secondText);
    return made;
  }();
  return files;
}

// Something done between batches: a call on a file, or a change to the files.
struct Step {
  enum Kind { kCall, kRewrite, kRemove, kRestore, kClose } kind;
  std::string path;
};

Step Call(const std::string& path) { return {Step::kCall, path}; }

// Steps run after each batch: the batch index (0 before the first batch;
// the last batch is the one that returned -1) and the steps for it.
using Schedule = std::function<std::vector<Step>(int batch, bool ended)>;

struct ScheduleCase {
  std::string name;
  Schedule steps;
};

std::vector<ScheduleCase> Schedules() {
  const Files& f = GeneratedFiles();
  const std::string folder = testsupport::ScratchDir();
  const std::string missing = folder + "/missing.qual";
  return {
      {"EveryBatch",
       [=](int batch, bool) {
         return batch == 0 ? std::vector<Step>{} : std::vector<Step>{Call(f.first)};
       }},
      {"OnceAtTheEnd",
       [=](int, bool ended) {
         return ended ? std::vector<Step>{Call(f.first)} : std::vector<Step>{};
       }},
      {"TwiceEachBatchAndBeforeTheFirst",
       [=](int, bool) {
         return std::vector<Step>{Call(f.first), Call(f.first)};
       }},
      {"TwoFilesInTurn",
       [=](int batch, bool) { return std::vector<Step>{Call(batch % 2 ? f.second : f.first)}; }},
      {"FileRewrittenBetweenCalls",
       [=](int batch, bool) {
         if (batch == 2) return std::vector<Step>{Call(f.second), {Step::kRewrite, f.second}};
         return std::vector<Step>{Call(f.second)};
       }},
      {"FileVanishesAndComesBack",
       [=](int batch, bool) {
         if (batch == 1) return std::vector<Step>{{Step::kRemove, f.first}, Call(f.first)};
         if (batch == 2) return std::vector<Step>{Call(folder), {Step::kRestore, f.first}};
         return std::vector<Step>{Call(f.first)};
       }},
      {"MissingFileFirst",
       [=](int batch, bool) { return std::vector<Step>{Call(batch < 2 ? missing : f.second)}; }},
      {"ClosedBeforeTheLastCall",
       [=](int batch, bool ended) {
         if (ended) return std::vector<Step>{{Step::kClose, ""}, Call(f.first)};
         return batch % 2 ? std::vector<Step>{Call(f.first)} : std::vector<Step>{};
       }},
  };
}

// Every digit 1 becomes 2 and the other way round: other values, the same
// size.
std::string SwappedDigits(std::string text) {
  for (char& c : text) c = c == '1' ? '2' : c == '2' ? '1' : c;
  return text;
}

void WriteQualityFiles(const Files& files) {
  testsupport::WriteGzipFile("first.qual", files.firstText);
  testsupport::WriteFile("second.qual", files.secondText);
}

void Apply(const Step& step, const Files& files) {
  switch (step.kind) {
    case Step::kRewrite: {
      // In place, and a second later: a rewrite within the same clock tick
      // would look like the same file.
      struct stat before {};
      ASSERT_EQ(stat(step.path.c_str(), &before), 0);
      testsupport::WriteFile("second.qual", SwappedDigits(files.secondText));
      const timespec times[2] = {before.st_atim, {before.st_mtim.tv_sec + 1, 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, step.path.c_str(), times, 0), 0);
      break;
    }
    case Step::kRemove:
      ASSERT_EQ(std::remove(step.path.c_str()), 0);
      break;
    case Step::kRestore:
      WriteQualityFiles(files);
      break;
    default:
      break;
  }
}

void PrintTo(const ScheduleCase& schedule, std::ostream* os) { *os << schedule.name; }

class QualityBatches : public ::testing::TestWithParam<ScheduleCase> {
 protected:
  void SetUp() override { WriteQualityFiles(GeneratedFiles()); }
};

TEST_P(QualityBatches, GiveWhatThePlainStepsGiveOnEveryCall) {
  const Files& files = GeneratedFiles();
  const Schedule& schedule = GetParam().steps;
  Ace ace;
  AceFile plain;
  testsupport::CaptureStderr();
  ASSERT_GT(ace.Open(files.assembly.c_str()), 0);
  ASSERT_GT(plain.Open(files.assembly), 0);
  testsupport::GetCapturedStderr();

  int calls = 0;
  std::vector<std::string> processed;  // contigs an earlier call processed
  bool ended = false;
  for (int batch = 0; batch < 100 && !ended; ++batch) {
    if (batch > 0) {
      const int read = ace.ReadContigBatch();
      ASSERT_EQ(read, plain.ReadContigBatch()) << "batch " << batch;
      ended = read == -1;
    }
    for (const Step& step : schedule(batch, ended)) {
      if (step.kind == Step::kClose) {
        ace.Close();
        plain.Close();
        continue;
      }
      if (step.kind != Step::kCall) {
        Apply(step, files);
        continue;
      }
      SCOPED_TRACE("call " + std::to_string(++calls) + " after batch " + std::to_string(batch) +
                   " on " + step.path);
      const CallResult expected = PlainCall(plain, step.path);
      const CallResult got = AceCall(ace, step.path);
      ASSERT_EQ(got.returned, expected.returned);
      ASSERT_EQ(QualityState(ace.mAceFile), QualityState(plain));
      // One "Reading" line per call; the per-contig lines once per contig.
      EXPECT_EQ(got.messages.find("Reading " + step.path + "..."),
                got.messages.rfind("Reading " + step.path + "..."));
      EXPECT_EQ(RecordMessages(got.messages), RecordMessages(expected.messages, processed));
      for (int c = 0; c < plain.mNextContig; ++c) processed.push_back(plain[c].mName);
    }
  }
  EXPECT_GT(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Schedules, QualityBatches, ::testing::ValuesIn(Schedules()),
                         [](const ::testing::TestParamInfo<ScheduleCase>& info) {
                           return info.param.name;
                         });

// Live heap of an Ace that has read the generated assembly, calling for
// qualities on `path` after every batch or only after the last; and the most
// it held right after a call.
struct HeapUse {
  std::size_t atTheEnd = 0;
  std::size_t most = 0;
};

HeapUse HeapOfRoad(bool everyBatch, const std::string& path) {
  const std::size_t before = testsupport::AllocatedBytes();
  HeapUse use;
  Ace ace;
  ace.Open(GeneratedFiles().assembly.c_str());
  int read = 0;
  do {
    read = ace.ReadContigBatch();
    if (everyBatch || read == -1) {
      const testsupport::StreamCapture quiet(std::cerr);
      ace.GetReadQuality(path.c_str());
    }
    use.most = std::max(use.most, testsupport::AllocatedBytes() - before);
  } while (read != -1);
  use.atTheEnd = testsupport::AllocatedBytes() - before;
  return use;
}

// Records that no read takes stay in memory as long as a later batch might
// hold their reads: the generated file with 2,000,000 more values, 1 to 60.
constexpr int kExtraRecords = 20000;
constexpr int kExtraValues = 100;
constexpr std::size_t kExtraValueCount = std::size_t{kExtraRecords} * kExtraValues;

std::string QualityFileWithExtraRecords() {
  std::string text = GeneratedFiles().secondText;
  for (int r = 0; r < kExtraRecords; ++r) {
    text += ">extra" + std::to_string(r) + "\n";
    for (int i = 0; i < kExtraValues; ++i) text += std::to_string(1 + (r + i) % 60) + " ";
    text += "\n";
  }
  return testsupport::WriteFile("extra.qual", text);
}

TEST(QualityBatchesMemory, TheFileIsKeptCompactlyUntilTheLastCallAndNoLonger) {
  const std::string path = QualityFileWithExtraRecords();
  const HeapUse everyBatch = HeapOfRoad(true, path);
  const HeapUse once = HeapOfRoad(false, path);
  // Kept between the calls, held in fewer bytes than the values alone would
  // take as ints, and released by the call after the last batch.
  const std::size_t kept = everyBatch.most - once.atTheEnd;
  EXPECT_GT(kept, kExtraValueCount);
  EXPECT_LT(kept, kExtraValueCount * sizeof(int));
  EXPECT_LT(everyBatch.atTheEnd, once.atTheEnd + (std::size_t{256} << 10));
}

TEST(QualityBatchesMemory, ClosingReleasesTheFileOnceEveryContigReadHasItsQualities) {
  const std::string path = QualityFileWithExtraRecords();
  for (const bool callAfterTheLastBatchRead : {true, false}) {
    SCOPED_TRACE(callAfterTheLastBatchRead ? "all contigs read processed" : "one batch left");
    Ace ace;
    ace.Open(GeneratedFiles().assembly.c_str());
    const testsupport::StreamCapture quiet(std::cerr);
    ASSERT_GT(ace.ReadContigBatch(), 0);
    ace.GetReadQuality(path.c_str());
    ASSERT_GT(ace.ReadContigBatch(), 0);
    if (callAfterTheLastBatchRead) ace.GetReadQuality(path.c_str());
    const std::size_t open = testsupport::AllocatedBytes();
    ace.Close();
    const std::size_t released = open - std::min(open, testsupport::AllocatedBytes());
    if (callAfterTheLastBatchRead) {
      EXPECT_GT(released, kExtraValueCount);
    } else {
      // The second batch's contigs still need the records; closing frees
      // the input stream's buffers alone.
      EXPECT_LT(released, kExtraValueCount / 2);
      EXPECT_GT(ace.GetReadQuality(path.c_str()), 0);
    }
  }
}

}  // namespace
