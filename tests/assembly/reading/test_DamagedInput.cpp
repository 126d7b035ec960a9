// Damaged and hostile ACE and quality files: a reading that stops at an
// over-long line or at a cut is reported, and counts a file announces claim
// no more room than the file can hold.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AllocationLimit.h"
#include "HeapUsage.h"
#include "OutputCapture.h"
#include "ScratchFiles.h"
#include "VRX.h"

namespace {

using testsupport::StreamCapture;

// One contig with `reads` reads of 4 bases; the CO line announces `announced`.
std::string ContigText(const std::string& name, int reads, int announced) {
  std::ostringstream os;
  os << "CO " << name << " 4 " << announced << " 1 U\nACGT\n\nBQ\n30 30 30 30\n\n";
  for (int r = 0; r < reads; ++r) os << "AF " << name << "." << r << " U 1\n";
  os << "BS 1 4 " << name << ".0\n\n";
  for (int r = 0; r < reads; ++r)
    os << "RD " << name << "." << r << " 4 0 0\nACGT\n\nQA 1 4 1 4\nDS CHROMAT_FILE: x\n\n";
  return os.str();
}

const std::string kLongLine(300000, 'A');  // one character more than the line buffer holds

struct StreamResult {
  std::vector<int> batches;  // every ReadContigBatch result up to the first -1
  int contigsRead = 0;
  bool consistent = false;  // what a C++ caller sees once the batches end
  std::string messages;
};

StreamResult Stream(const std::string& path) {
  StreamResult result;
  AceFile ace;
  StreamCapture err(std::cerr);
  if (ace.Open(path) >= 0) {
    do {
      result.batches.push_back(ace.ReadContigBatch());
    } while (result.batches.back() >= 0);
    EXPECT_EQ(ace.ReadContigBatch(), -1);  // the end is reported once
  }
  result.contigsRead = ace.mNextContig;
  result.consistent = ace.mConsistent;
  result.messages = err.Text();
  return result;
}

TEST(DamagedInput, StreamingReaderSaysWhereAndWhyTheFileEndedEarly) {
  struct Case {
    const char* what;
    std::string text;
    int contigsRead;
    bool consistent;
    std::string messages;  // PATH stands for the file's path
  };
  const std::string full = ContigText("c1", 3, 3) + ContigText("c2", 2, 2);
  const std::string longLine =
      "PATH: reading stopped at a line longer than 299999 characters; the rest of the file was "
      "not read.\n";
  const std::vector<Case> cases{
      {"well-formed", "AS 2 5\n\n" + full, 2, true, ""},
      {"empty file: no ACE file, refused by Open", "", 0, false,
       "AceFile::Open: PATH: the first line is not an AS line.\n"},
      {"cut between contigs", "AS 3 7\n\n" + full, 2, false,
       "INCONSISTENT ACE FILE: PATH ended early: Contigs seen = 2 contigs reported=3\n"},
      {"cut inside the reads of the last contig",
       "AS 2 6\n\n" + ContigText("c1", 3, 3) + ContigText("c2", 2, 3), 2, false,
       "INCONSISTENT CONTIG READS: PATH ended early in c2: Reads seen=2  reads reported=3\n"},
      {"over-long consensus line: the later contig is not read",
       "AS 2 5\n\nCO c1 4 3 1 U\nAC\n" + kLongLine + "\n\n" + ContigText("c2", 2, 2), 1, false,
       "WARNING: PaddedBases = 4 C.mConsensus.size=2\nAceFile::ReadContigBatch: " + longLine +
           "INCONSISTENT ACE FILE: PATH ended early: Contigs seen = 1 contigs reported=2\n"
           "INCONSISTENT CONTIG READS: PATH ended early in c1: Reads seen=0  reads reported=3\n"},
      {"over-long line after the last contig: the rest is not read",
       "AS 2 5\n\n" + full + kLongLine + "\n", 2, false, "AceFile::ReadContigBatch: " + longLine},
      {"a line of 299,999 characters is read whole",
       "AS 1 1\n\nCO c1 4 1 1 U\nACGT\n\nBQ\n30 30 30 30\n\nAF c1.0 U 1\nBS 1 4 c1.0\n\n"
       "RD c1.0 4 0 0\nACGT\n\nQA 1 4 1 4\nDS CHROMAT_FILE: x\n" +
           std::string(299999, 'x') + "\n",
       1, true, ""},
  };
  for (const Case& c : cases) {
    for (const bool gzip : {false, true}) {
      const std::string name = std::string("damaged") + (gzip ? ".ace.gz" : ".ace");
      const std::string path =
          gzip ? testsupport::WriteGzipFile(name, c.text) : testsupport::WriteFile(name, c.text);
      std::string expected = c.messages;
      for (std::size_t at; (at = expected.find("PATH")) != std::string::npos;)
        expected.replace(at, 4, path);
      const StreamResult result = Stream(path);
      EXPECT_EQ(result.messages, expected) << c.what << (gzip ? ", gzip" : "");
      EXPECT_EQ(result.contigsRead, c.contigsRead) << c.what;
      EXPECT_EQ(result.consistent, c.consistent) << c.what << (gzip ? ", gzip" : "");
      // Return values stay as they were: one batch, -1 at the end (none
      // after a refused Open).
      EXPECT_EQ(result.batches, c.text.empty() ? std::vector<int>{} : std::vector<int>{-1})
          << c.what;
    }
  }
}

TEST(DamagedInput, WholeFileAndQualityReadersReportAnOverlongLine) {
  const std::string acePath =
      testsupport::WriteFile("long.ace", "AS 1 1\n\n" + ContigText("c1", 1, 1) + kLongLine + "\n");
  AceFile whole;
  {
    StreamCapture err(std::cerr);
    whole.Read(acePath);
    EXPECT_EQ(err.Text(), "AceFile::Read: " + acePath +
                              ": reading stopped at a line longer than 299999 characters; the "
                              "rest of the file was not read.\n");
  }
  ASSERT_EQ(whole.size(), 1);
  EXPECT_EQ(whole[0].mReads.size(), 1u);
  EXPECT_FALSE(whole.mConsistent);  // the rest of the file was not read

  // Through the gzip stream, as every caller reads quality files, the
  // message names the file; the record behind the line is not read.
  const std::string qualPath =
      testsupport::WriteGzipFile("long.qual.gz", kLongLine + "\n>c1.0\n1 2 3 4\n");
  igzstream input(qualPath.c_str());
  StreamCapture err(std::cerr);
  whole.GetReadsQuality(input);
  EXPECT_EQ(err.Text(), "AceFile::GetReadsQuality: " + qualPath +
                            ": reading stopped at a line longer than 299999 characters; the rest "
                            "of the file was not read.\n");
  // The read keeps the zeros that Read forced on it.
  const std::vector<int>& values = whole[0].mReadQuality[0];
  EXPECT_EQ(values, std::vector<int>(4, 0));
}

// ---- The longest line, with either line end ------------------------------------

// Every line feed of `text` preceded by a carriage return.
std::string WithCrLf(const std::string& text) {
  std::string crlf;
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return crlf;
}

// Two contigs; the read "long" of c1 has `length` characters on one line,
// bases and pads in turn.
std::string LongReadAce(std::size_t length) {
  std::string bases(length, '*');
  for (std::size_t i = 0; i < length; i += 2) bases[i] = 'A';
  return "AS 2 2\n\nCO c1 4 1 1 U\nACGT\n\nBQ\n30 30 30 30\n\nAF long U 1\nBS 1 4 long\n\n"
         "RD long " +
         std::to_string(length) + " 0 0\n" + bases + "\n\nQA 1 4 1 4\nDS CHROMAT_FILE: x\n\n" +
         ContigText("c2", 1, 1);
}

// The records of "long" and c2.0; the values of "long" are on one line of
// `length` characters, a value of 1 for each base of a read of 299,999
// characters (and a blank more for 300,000).
std::string LongLineQualities(std::size_t length) {
  std::string values = "1";
  while (values.size() + 2 <= length) values += " 1";
  values.resize(length, ' ');
  return ">long\n" + values + "\n>c2.0\n1 2 3 4\n";
}

bool SaysStopped(const std::string& messages) {
  return messages.find("reading stopped at a line longer than 299999 characters") !=
         std::string::npos;
}

// What `run` writes on standard error.
template <class Run>
std::string ErrorsOf(Run run) {
  StreamCapture err(std::cerr);
  run();
  return err.Text();
}

// Of the first read of contig c: its length, -1 without reads, and its
// quality values.
long FirstReadLength(const AceFile& ace, int c) {
  return ace[c].mReads.empty() ? -1 : static_cast<long>(ace[c].mReads[0].size());
}
std::vector<int> ReadValues(const AceFile& ace, int c) {
  if (ace[c].mReadQuality.empty()) return {};
  return ace[c].mReadQuality[0];
}

// A line of 299,999 characters reads whole whether it ends in LF or CR LF, on
// every road of the ACE and quality readers; one of 300,000 still stops the
// reading, the contig or record behind it not read.
TEST(DamagedInput, LongestLineReadsWholeWithEitherLineEnd) {
  const std::size_t longest = 299999;
  std::vector<int> longValues(longest, 0);  // 1 at each base, 0 at each pad
  for (std::size_t i = 0; i < longest; i += 2) longValues[i] = 1;

  for (const std::size_t length : {longest, longest + 1}) {
    for (const bool crlf : {false, true}) {
      SCOPED_TRACE(std::to_string(length) + (crlf ? " characters, CR LF" : " characters, LF"));
      const auto write = [crlf](const std::string& name, const std::string& text) {
        return testsupport::WriteFile(name, crlf ? WithCrLf(text) : text);
      };
      const bool whole = length == longest;

      // The read's line in the ACE file, read whole and streamed.
      const std::string acePath = write("long.ace", LongReadAce(length));
      AceFile wholeFile;
      EXPECT_EQ(SaysStopped(ErrorsOf([&] { wholeFile.Read(acePath); })), !whole);
      EXPECT_EQ(wholeFile.mConsistent, whole);
      ASSERT_EQ(wholeFile.size(), 2);
      if (whole) {
        EXPECT_EQ(FirstReadLength(wholeFile, 0), static_cast<long>(longest));
      }
      EXPECT_EQ(wholeFile[1].mName, whole ? "c2" : "");

      AceFile streamed;
      const std::string streamedSaid = ErrorsOf([&] {
        ASSERT_EQ(streamed.Open(acePath), 2);
        while (streamed.ReadContigBatch() >= 0) {
        }
      });
      EXPECT_EQ(SaysStopped(streamedSaid), !whole);
      EXPECT_EQ(streamed.mNextContig, whole ? 2 : 1);
      EXPECT_EQ(FirstReadLength(streamed, 0), FirstReadLength(wholeFile, 0));

      // The values' line in the quality file of an ACE file that reads whole,
      // read whole with it and on the Java road.
      const std::string readablePath = write("readable.ace", LongReadAce(longest));
      const std::string qualPath = write("long.qual", LongLineQualities(length));
      const std::vector<int> c2Values =
          whole ? std::vector<int>{1, 2, 3, 4} : std::vector<int>(4, 0);

      AceFile withQualities;
      EXPECT_EQ(SaysStopped(ErrorsOf([&] { withQualities.ReadAll(readablePath, qualPath); })),
                !whole);
      ASSERT_EQ(withQualities.size(), 2);
      EXPECT_EQ(ReadValues(withQualities, 0), longValues);
      EXPECT_EQ(ReadValues(withQualities, 1), c2Values);

      Ace java;
      const std::string javaSaid = ErrorsOf([&] {
        ASSERT_EQ(java.Open(readablePath.c_str()), 2);
        while (java.ReadContigBatch() >= 0) {
        }
        EXPECT_EQ(java.GetReadQuality(qualPath.c_str()), whole ? 2 : 1);
      });
      EXPECT_EQ(SaysStopped(javaSaid), !whole);
      ASSERT_EQ(java.mAceFile.size(), 2);
      EXPECT_EQ(ReadValues(java.mAceFile, 0), longValues);
      EXPECT_EQ(ReadValues(java.mAceFile, 1), c2Values);
    }
  }
}

// ---- Damaged gzip data ----------------------------------------------------------

// One contig of one read of `bases` random bases, consensus and read on lines
// of 60, so that most of the compressed file holds the read.
std::string OneLongReadText(int bases) {
  std::minstd_rand random(11);
  std::string sequence;
  for (int k = 0; k < bases; ++k) sequence += "ACGT"[random() % 4];
  std::string lines;
  for (int k = 0; k < bases; k += 60) lines += sequence.substr(k, 60) + "\n";
  std::ostringstream os;
  os << "AS 1 1\n\nCO c1 " << bases << " 1 1 U\n" << lines << "\nBQ\n";
  for (int k = 0; k < bases; ++k) os << (k % 50 == 49 ? "30\n" : "30 ");
  os << "\n\nAF r1 U 1\nBS 1 " << bases << " r1\n\nRD r1 " << bases << " 0 0\n"
     << lines << "\nQA 1 " << bases << " 1 " << bases << "\nDS CHROMAT_FILE: r1\n\n";
  return os.str();
}

// What each road made of one file: mConsistent after it, and what it wrote
// on standard error.
struct RoadOutcome {
  std::string road;
  bool consistent;
  std::string messages;
};

// The file `prefix`.ace.gz read on every road: the whole-file readers and the
// streaming reader (which a C++ caller asks once the batches end).
std::vector<RoadOutcome> ReadOnEveryRoad(const std::string& prefix, const std::string& qual) {
  const std::string path = prefix + ".ace.gz";
  std::vector<RoadOutcome> outcomes;
  const auto run = [&outcomes](const std::string& road, auto read) {
    AceFile ace;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    read(ace);
    outcomes.push_back({road, ace.mConsistent, err.Text()});
  };
  run("Read(istream&)", [&](AceFile& ace) {
    igzstream input(path.c_str());
    ace.Read(input);
  });
  run("Read(path)", [&](AceFile& ace) { ace.Read(path); });
  run("Read(path, quals)", [&](AceFile& ace) {
    SequenceQualityVector quals;
    ace.Read(path, quals);
  });
  run("ReadAll(ace, qual)", [&](AceFile& ace) { ace.ReadAll(path, qual); });
  run("ReadAll(prefix)", [&](AceFile& ace) { ace.ReadAll(prefix); });
  run("streaming", [&](AceFile& ace) {
    if (ace.Open(path) < 0) return;
    while (ace.ReadContigBatch() >= 0) {
    }
  });
  return outcomes;
}

TEST(DamagedInput, DamagedGzipDataIsNoSuccessOnAnyRoad) {
  const std::string text = OneLongReadText(60000);
  const std::string qual = testsupport::WriteFile("long-read.qual", ">r1\n30 30 30\n");
  const std::string packed =
      testsupport::ReadFile(testsupport::WriteGzipFile("intact.ace.gz", text));
  const std::size_t n = packed.size();
  ASSERT_GT(n, 20000u);
  // The intact file reads as a success everywhere.
  for (const RoadOutcome& road : ReadOnEveryRoad(testsupport::ScratchDir() + "/intact", qual))
    EXPECT_TRUE(road.consistent) << road.road << ": " << road.messages;

  struct Variant {
    std::string what;
    std::string bytes;
  };
  std::vector<Variant> variants;
  for (const std::size_t cut : {n / 4, n / 2, 3 * n / 4, n - 8, n - 3})
    variants.push_back(
        {"cut at " + std::to_string(cut) + " of " + std::to_string(n), packed.substr(0, cut)});
  // Deflate data at three places, the CRC and the length of the trailer.
  for (const std::size_t at : {n / 3, n / 2, 2 * n / 3, n - 7, n - 2}) {
    std::string flipped = packed;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x5a);
    variants.push_back({"byte " + std::to_string(at) + " flipped", flipped});
  }
  for (std::size_t v = 0; v < variants.size(); ++v) {
    const std::string prefix = testsupport::ScratchDir() + "/damaged" + std::to_string(v);
    testsupport::WriteFile("damaged" + std::to_string(v) + ".ace.gz", variants[v].bytes);
    for (const RoadOutcome& road : ReadOnEveryRoad(prefix, qual)) {
      const std::string where = variants[v].what + ", " + road.road;
      // The premise: the stream found the damage and said so.
      EXPECT_NE(road.messages.find("compressed data is damaged or truncated"), std::string::npos)
          << where << ": " << road.messages;
      EXPECT_FALSE(road.consistent) << where;
      // ReadAll(ace, qual) says "done." for the quality file alone.
      std::size_t dones = 0;
      for (std::size_t at = 0; (at = road.messages.find("done.", at)) != std::string::npos; ++at)
        ++dones;
      EXPECT_EQ(dones, road.road == "ReadAll(ace, qual)" ? 1u : 0u) << where;
    }
  }
}

// ---- Announced counts bounded by the file -------------------------------------

TEST(DamagedInput, ContigCountBeyondWhatTheFileHoldsIsRefused) {
  // "AS 5000000 0" and a line feed: 13 bytes cannot hold five million CO
  // records of 3 bytes each, nor can its gzip form at 1032 to 1.
  struct Case {
    std::string path;
    int expected;
  };
  const std::string tiny = "AS 5000000 0\n";
  ASSERT_EQ(tiny.size(), 13u);
  const std::vector<Case> cases{
      {testsupport::WriteFile("announces.ace", tiny), -1},
      {testsupport::WriteGzipFile("announces.ace.gz", tiny), -1},
      // As many as the file could hold: CO records of 3 bytes behind the AS line.
      {testsupport::WriteFile("fits.ace", "AS 5 0\n" + std::string(9, '\n')), 0},
  };
  for (const Case& c : cases) {
    AceFile ace;
    const std::size_t before = testsupport::AllocatedBytes();
    StreamCapture err(std::cerr);
    EXPECT_EQ(ace.Open(c.path), c.expected) << c.path;
    if (c.expected < 0) {
      EXPECT_EQ(err.Text(),
                "AceFile::Open: " + c.path + ": cannot hold the 5000000 contigs of its AS line.\n");
      EXPECT_EQ(ace.size(), 0);
      EXPECT_LT(testsupport::AllocatedBytes() - before, 1u << 20);
    }
  }
  // The whole-file reader, of the file and of a stream that holds its text.
  AceFile whole;
  StreamCapture err(std::cerr);
  whole.Read(cases[0].path);
  std::istringstream text(tiny);
  whole.Read(text);
  EXPECT_EQ(err.Text(), "AceFile::Read: " + cases[0].path +
                            ": cannot hold the 5000000 contigs of its AS line.\n"
                            "AceFile::Read: cannot hold the 5000000 contigs of its AS line.\n");
}

// 8 KB of gzip whose AS line announces 2,500,000 contigs: a gzip file's text
// may be 1032 times its size, so the count passes the check of what the file
// could hold, but the file holds one contig. Lines of random bases keep the
// compressed file that large.
std::string AnnouncingMillionsOfContigs() {
  std::string text = "AS 2500000 1\n\n" + ContigText("c1", 1, 1);
  std::minstd_rand bases(7);
  for (int line = 0; line < 600; ++line) {
    for (int k = 0; k < 60; ++k) text += "ACGT"[bases() % 4];
    text += '\n';
  }
  return text;
}

TEST(DamagedInput, AnnouncedContigsTakeRoomOnlyAsTheirRecordsArrive) {
  const std::string path =
      testsupport::WriteGzipFile("millions.ace.gz", AnnouncingMillionsOfContigs());
  ASSERT_GT(testsupport::ReadFile(path).size(), 7500u);
  constexpr std::size_t kMostHeapBytes = std::size_t{100} << 20;
  const std::size_t before = testsupport::AllocatedBytes();
  {
    AceFile ace;
    StreamCapture err(std::cerr);
    ASSERT_EQ(ace.Open(path), 1);
    EXPECT_EQ(ace.ReadContigBatch(), -1);
    EXPECT_LT(testsupport::AllocatedBytes() - before, kMostHeapBytes);
    EXPECT_EQ(ace.mNextContig, 1);
    EXPECT_EQ(ace[0].mName, "c1");
    EXPECT_EQ(err.Text(), "INCONSISTENT ACE FILE: " + path +
                              " ended early: Contigs seen = 1 contigs reported=2500000\n");
  }
  AceFile whole;
  StreamCapture err(std::cerr);
  whole.Read(path);
  EXPECT_LT(testsupport::AllocatedBytes() - before, kMostHeapBytes);
  EXPECT_FALSE(whole.mConsistent);
  EXPECT_EQ(whole[0].mName, "c1");
  EXPECT_EQ(err.Text(), "INCONSISTENT ACE FILE: Contigs seen = 1 contigs reported=2500000\n");
}

// An AS line announcing `announced` contigs, then `held` contigs of 20
// columns and no read: text enough for the count to pass as what the file
// could hold.
std::string ContigsUnderASCount(int announced, int held) {
  std::string text = "AS " + std::to_string(announced) + " 0\n\n";
  for (int c = 0; c < held; ++c)
    text += "CO c" + std::to_string(c) + " 20 0 0 U\nACGTACGTACGTACGTACGT\n\n";
  return text;
}

// The slots a read ends with follow what the file holds, not how they grew:
// min(AS count, max(head start, contigs read)), so a small file keeps the
// slots of its AS count. Java still sees the AS count.
TEST(DamagedInput, SlotsFollowTheContigsReadNotTheirGrowth) {
  constexpr int kHeadStart = 1 << 16;
  const struct {
    int announced, held, slots;
  } cases[] = {
      {200000, 70000, 70000},
      {200000, 40000, kHeadStart},
      {5, 3, 5},
  };
  for (const auto& c : cases) {
    const std::string text = ContigsUnderASCount(c.announced, c.held);
    const std::string path = testsupport::WriteFile("slots.ace", text);
    StreamCapture err(std::cerr);  // the INCONSISTENT lines
    AceFile whole;
    std::istringstream input(text);
    whole.Read(input);
    EXPECT_EQ(whole.size(), c.slots) << c.held << " under AS " << c.announced;
    EXPECT_EQ(whole.mNumContigs, c.announced);
    EXPECT_EQ(whole[c.held - 1].mName, "c" + std::to_string(c.held - 1));

    Ace streamed;
    ASSERT_EQ(streamed.Open(path.c_str()), 0);
    while (streamed.ReadContigBatch() >= 0) {
    }
    EXPECT_EQ(streamed.mAceFile.size(), c.slots) << c.held << " under AS " << c.announced;
    EXPECT_EQ(streamed.size(), c.announced);
    EXPECT_EQ(streamed.GetContigName(c.held - 1), "c" + std::to_string(c.held - 1));
    EXPECT_EQ(streamed.GetContigName(c.announced - 1), "");  // a slot no contig reached
  }
}

// 2,000 contigs whose CO lines, or 20,000 reads whose RD lines, each announce
// 2^31 bases (held at the int maximum) in a small file.
std::string AnnouncingContigs() {
  std::ostringstream os;
  os << "AS 2000 0\n\n";
  for (int c = 0; c < 2000; ++c) os << "CO c" << c << " 2147483648\nACGT\n\n";
  return os.str();
}

std::string AnnouncingReads() {
  std::ostringstream os;
  os << "AS 1 20000\n\nCO c 4 20000 0 U\nACGT\n\nBQ\n30 30 30 30\n\nAF r0 U 1\n\n";
  for (int r = 0; r < 20000; ++r) os << "RD r" << r << " 2147483648 0 0\nACGT\n\nDS x\n";
  return os.str();
}

// Every record of `path` read, and none holding more room than its bases.
bool LoadsCompletely(const std::string& path, bool reads) {
  AceFile ace;
  if (ace.Open(path) < 0) return false;
  while (ace.ReadContigBatch() >= 0) {
  }
  if (!reads) {
    if (ace.mNextContig != 2000) return false;
    for (const Contig& c : ace)
      if (c.size() != 4 || c.capacity() != 4) return false;
    return true;
  }
  if (ace.size() != 1 || ace[0].mReads.size() != 20000) return false;
  for (const Sequence& r : ace[0].mReads)
    if (r.size() != 4 || r.capacity() != 4) return false;
  return true;
}

#if !defined(__SANITIZE_ADDRESS__)
// LoadsCompletely in an address space of 3 GB, as `ulimit -v` sets it; the
// exit status says whether it did. (The sanitizer runtime reserves far more
// address space than that for itself.)
[[noreturn]] void LoadInsideAddressSpace(const std::string& path, bool reads) {
  constexpr rlim_t kThreeGB = rlim_t{3} << 30;
  const rlimit limit{kThreeGB, kThreeGB};
  setrlimit(RLIMIT_AS, &limit);
  std::_Exit(LoadsCompletely(path, reads) ? 0 : 1);
}
#endif

TEST(DamagedInput, AnnouncedBasesClaimNoMoreRoomThanTheFileHolds) {
  const std::string contigs = AnnouncingContigs();
  const std::string reads = AnnouncingReads();
  ASSERT_LT(contigs.size(), 60000u);
  struct Case {
    std::string path;
    bool reads;
  };
  const std::vector<Case> cases{
      {testsupport::WriteFile("contigs.ace", contigs), false},
      {testsupport::WriteGzipFile("contigs.ace.gz", contigs), false},
      {testsupport::WriteFile("reads.ace", reads), true},
      {testsupport::WriteGzipFile("reads.ace.gz", reads), true},
  };
  for (const Case& c : cases) {
    StreamCapture err(std::cerr);  // the PaddedBases warnings
    EXPECT_TRUE(LoadsCompletely(c.path, c.reads)) << c.path;
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EXIT(LoadInsideAddressSpace(c.path, c.reads), ::testing::ExitedWithCode(0), "")
        << c.path;
#endif
  }
}

// Each announced count asks for a head start of room at most, never for
// what the file could hold: for a gzip file that was some hundred megabytes
// per record, which the allocator had to map and unmap record by record.
TEST(DamagedInput, AnnouncedBasesAskForNoMoreThanAHeadStart) {
  for (const bool reads : {false, true}) {
    const std::string path = testsupport::WriteGzipFile(
        "announced.ace.gz", reads ? AnnouncingReads() : AnnouncingContigs());
    StreamCapture err(std::cerr);
    testsupport::gRefusedAllocations = 0;
    bool loaded = false;
    {
      testsupport::AllocationLimit limit(std::size_t{8} << 20);
      loaded = LoadsCompletely(path, reads);
    }
    EXPECT_TRUE(loaded) << path;
    EXPECT_EQ(testsupport::gRefusedAllocations, 0u) << (reads ? "reads" : "contigs");
  }
}

}  // namespace
