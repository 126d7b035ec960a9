/*
 * Exercises igzstream and gzstreambuf. The same input stream reads both plain and gzip files,
 * refilling a small buffer that keeps four characters for put-back. On damaged compressed data it
 * sets badbit and writes one line to stderr. Helpers in the anonymous namespaces write scratch
 * files, read them back through the stream character by character or with GetLine, and capture
 * stderr around an action. The open tests pin which modes are refused, that a second open leaves
 * the first file in place, and that close then open starts afresh with cleared flags; the write
 * tests compress through the buffer directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CLibraryAdditions.h"
#include "OutputCapture.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"
#include "gzstream.h"

using testsupport::ReadFile;
using testsupport::ScratchDir;
using testsupport::WriteFile;
using testsupport::WriteGzipFile;

namespace {

// Every byte the stream delivers, taken through the stream buffer.
std::string ReadAll(igzstream& in) {
  // istreambuf_iterator takes characters straight from the buffer, so whitespace and NULs arrive
  // as they are.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadAll(const std::string& path) {
  igzstream in;
  // Plain and gzip files open the same way, and a failed open shows up as a stream that is not
  // good.
  in.open(path.c_str(), std::ios::in);
  EXPECT_TRUE(in.good()) << path;
  return ReadAll(in);
}

std::vector<std::string> ReadLines(const std::string& path) {
  igzstream in;
  in.open(path.c_str(), std::ios::in);
  std::vector<std::string> lines;
  std::string line;
  while (GetLine(in, line)) lines.push_back(line);
  return lines;
}

// Text with lines of many lengths, so lines straddle every refill boundary.
std::string VariedText() {
  std::string text;
  for (int i = 0; i < 2000; ++i) {
    // Line lengths run from 0 to 610 as i * 7 % 611 cycles, and every fifth line ends in CRLF.
    text.append(static_cast<size_t>(i * 7 % 611), static_cast<char>('A' + i % 26));
    text += (i % 5 == 0) ? "\r\n" : "\n";
  }
  return text;
}

std::string Concatenation(const std::string& a, const std::string& b) {
  // The raw bytes of two gzip files placed back to back make one file with two gzip members.
  return ReadFile(a) + ReadFile(b);
}

std::string CaptureStderrOf(const std::function<void()>& action) {
  testsupport::CaptureStderr();
  action();
  return testsupport::GetCapturedStderr();
}

}  // namespace

// ----------------------------------------------------------------- reading

TEST(GzStreamRead, PlainAndGzipReadByteForByte) {
  if (testsupport::SkipWithoutFixtures()) return;
  const std::string fixture = ReadFile(testsupport::Fixture("jillion/fluSample.ace"));
  ASSERT_GT(fixture.size(), 10000u);
  std::string binary;
  // Taking i % 256 over 1000 bytes covers every byte value, NUL among them.
  for (int i = 0; i < 1000; ++i)
    binary += static_cast<char>(i % 256);  // NULs and high bytes included

  struct Case {
    const char* name;
    std::string content;
  };
  // 299 and 300 characters fill one refill exactly and one past it, since a refill takes up to 299
  // characters, as the put-back tests below show.
  const std::vector<Case> cases = {
      {"fixture", fixture},
      {"varied", VariedText()},
      {"no-final-lf", "first\nlast"},
      {"binary", binary},
      {"one-char", "x"},
      {"exactly-one-refill", std::string(299, 'q')},
      {"one-past-refill", std::string(300, 'q')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadAll(WriteFile(std::string(c.name) + ".txt", c.content)), c.content);
    EXPECT_EQ(ReadAll(WriteGzipFile(std::string(c.name) + ".txt.gz", c.content)), c.content);
  }
}

TEST(GzStreamRead, MultiMemberGzipReadsAsOneStream) {
  // Reading must carry on into the second member instead of stopping at the end of the first.
  const std::string first = VariedText();
  const std::string second = "tail line one\ntail line two\n";
  const std::string joined =
      Concatenation(WriteGzipFile("m1.gz", first), WriteGzipFile("m2.gz", second));
  const std::string path = WriteFile("multi.gz", joined);
  EXPECT_EQ(ReadAll(path), first + second);
}

TEST(GzStreamRead, GetLineSeesTheSameLinesInPlainAndGzip) {
  if (testsupport::SkipWithoutFixtures()) return;
  const std::string text =
      ReadFile(testsupport::Fixture("ugene/BL060C3.ace"));  // CRLF, no final LF
  const std::vector<std::string> plain = ReadLines(WriteFile("crlf.ace", text));
  const std::vector<std::string> gzip = ReadLines(WriteGzipFile("crlf.ace.gz", text));
  ASSERT_GT(plain.size(), 10u);
  EXPECT_EQ(plain, gzip);
  // The fixture's lines end in CRLF, so GetLine drops the CR along with the LF.
  EXPECT_NE(plain.front().back(), '\r');  // a CR before LF belongs to the line end
}

TEST(GzStreamRead, EmptyFileOpensAndEndsAtFirstRead) {
  for (const std::string& path : {WriteFile("empty.txt", ""), WriteGzipFile("empty.gz", "")}) {
    SCOPED_TRACE(path);
    igzstream in;
    in.open(path.c_str(), std::ios::in);
    EXPECT_TRUE(in.good());
    std::string line = "stale";
    // A failed first read empties line and sets eof, but not bad.
    EXPECT_FALSE(GetLine(in, line));
    EXPECT_EQ(line, "");
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(in.bad());
  }
}

TEST(GzStreamRead, UnderflowStaysAtEndAfterLastCharacter) {
  igzstream in;
  in.open(WriteGzipFile("ab.gz", "ab").c_str(), std::ios::in);
  EXPECT_EQ(ReadAll(in), "ab");
  // Asking the buffer again after the end keeps answering EOF.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(in.rdbuf()->underflow(), EOF);
  EXPECT_EQ(in.get(), EOF);
  EXPECT_TRUE(in.eof());
  // Running off the end sets eof and fail, but never bad.
  EXPECT_TRUE(in.fail());
  EXPECT_FALSE(in.bad());
}

TEST(GzStreamRead, FourCharactersSurviveARefillForPutBack) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += static_cast<char>('a' + i % 26);
  igzstream in;
  in.open(WriteGzipFile("putback.gz", text).c_str(), std::ios::in);
  for (int i = 0; i < 300; ++i)  // the 300th character comes from the second refill
    ASSERT_EQ(in.get(), text[i]);
  for (int i = 0; i < 5; ++i)  // that character plus the 4 kept before it
    ASSERT_TRUE(in.unget()) << i;
  // Five ungets from position 300 land on index 295, the oldest character kept.
  EXPECT_EQ(in.peek(), text[295]);
  in.unget();
  // A failed unget sets badbit on the istream.
  EXPECT_TRUE(in.bad());  // nothing older is kept
}

TEST(GzStreamRead, PutBackNearTheStartOfTheFile) {
  igzstream in;
  in.open(WriteGzipFile("short.gz", "xy").c_str(), std::ios::in);
  EXPECT_EQ(in.get(), 'x');
  EXPECT_EQ(in.get(), 'y');
  // Both characters of the first refill can be put back.
  EXPECT_TRUE(in.unget() && in.unget());
  EXPECT_EQ(in.get(), 'x');
}

TEST(GzStreamRead, PutBackAfterTheEndGivesTheLastCharacters) {
  // 301 characters: the second refill reads only 2, so the refill that finds
  // the end moves the put-back characters over ones the stream still offers.
  std::string text;
  for (int i = 0; i < 301; ++i) text += static_cast<char>('a' + i % 26);
  igzstream in;
  in.open(WriteGzipFile("putback-end.gz", text).c_str(), std::ios::in);
  EXPECT_EQ(ReadAll(in), text);
  // clear drops eof and fail so that unget can work.
  in.clear();
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(in.unget()) << i;
  // Four ungets from the end reach index 297, and reading then goes forward again to the last
  // character and EOF.
  EXPECT_EQ(in.get(), text[297]);
  EXPECT_EQ(in.get(), text[298]);
  EXPECT_EQ(in.get(), text[299]);
  EXPECT_EQ(in.get(), text[300]);
  EXPECT_EQ(in.get(), EOF);
}

// ----------------------------------------------------------- open and close

TEST(GzStreamOpen, MissingFileSetsBadAndReadsFail) {
  const std::string err = CaptureStderrOf([] {
    igzstream in;
    in.open((ScratchDir() + "/no-such-file").c_str(), std::ios::in);
    // A missing file sets bad at open, so the caller needs no other check.
    EXPECT_TRUE(in.bad());
    EXPECT_FALSE(in.rdbuf()->is_open());
    std::string line;
    EXPECT_FALSE(GetLine(in, line));
  });
  EXPECT_EQ(err, "");  // callers report open failures in their own words
}

TEST(GzStreamOpen, ConstructorWithNameKeepsAFailedOpenVisible) {
  igzstream missing((ScratchDir() + "/also-missing").c_str());
  EXPECT_TRUE(missing.bad());
  igzstream present(WriteFile("present.txt", "hello\n").c_str());
  std::string line;
  EXPECT_TRUE(GetLine(present, line));
  EXPECT_EQ(line, "hello");
}

TEST(GzStreamOpen, SecondOpenFailsAndFirstFileReadsOn) {
  igzstream in;
  in.open(WriteFile("first.txt", "one\ntwo\n").c_str(), std::ios::in);
  std::string line;
  ASSERT_TRUE(GetLine(in, line));
  // Opening while a file is already open fails with bad and keeps the first file open.
  in.open(WriteFile("second.txt", "other\n").c_str(), std::ios::in);
  EXPECT_TRUE(in.bad());
  EXPECT_TRUE(in.rdbuf()->is_open());
  in.clear();
  // After clear, the first file reads on from its second line.
  EXPECT_TRUE(GetLine(in, line));
  EXPECT_EQ(line, "two");
}

TEST(GzStreamOpen, RefusedModesFailWithoutTouchingTheFile) {
  const std::string path = WriteFile("untouched.txt", "keep me");
  const std::string absent = ScratchDir() + "/never-created";
  // Appending, seeking to the end, reading and writing at once, and choosing neither direction are
  // all refused.
  const std::vector<std::ios::openmode> modes = {
      std::ios::out | std::ios::app,
      std::ios::out | std::ios::ate,
      std::ios::in | std::ios::ate,
      std::ios::in | std::ios::out,
      std::ios::binary,  // neither input nor output
  };
  for (const std::ios::openmode mode : modes) {
    SCOPED_TRACE(static_cast<int>(mode));
    gzstreambuf buf;
    // A refused mode returns nullptr before the path is touched, so the existing file keeps its
    // bytes and the absent one is never created.
    EXPECT_EQ(buf.open(path.c_str(), mode), nullptr);
    EXPECT_EQ(buf.open(absent.c_str(), mode), nullptr);
    EXPECT_FALSE(buf.is_open());
    igzstream in;
    in.open(path.c_str(), mode);
    EXPECT_TRUE(in.bad());
  }
  EXPECT_EQ(ReadFile(path), "keep me");
  EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST(GzStreamOpen, CloseOfAnUnopenedStreamChangesNothing) {
  igzstream in;
  in.setstate(std::ios::eofbit);
  in.close();
  // Closing an unopened stream leaves its flags exactly as they were, with eofbit alone.
  EXPECT_EQ(in.rdstate(), std::ios::eofbit);
  EXPECT_EQ(in.rdbuf()->close(), nullptr);

  in.clear();
  in.open(WriteFile("closed-twice.txt", "x").c_str(), std::ios::in);
  in.close();
  // A second close after a successful one does not set fail.
  in.close();
  EXPECT_TRUE(in.good());
}

TEST(GzStreamOpen, ReopenAfterEndClearsStaleFlagsAndReadsTheNewFile) {
  igzstream in;
  in.open(WriteFile("r1.txt", "old\n").c_str(), std::ios::in);
  std::string line;
  while (GetLine(in, line)) {
  }
  // Reading to the end leaves eof and fail set.
  EXPECT_TRUE(in.eof() && in.fail());
  in.close();
  in.open(WriteGzipFile("r2.gz", "new\n").c_str(), std::ios::in);
  // Opening after a close clears the stale flags, and the same stream now reads gzip after plain
  // text.
  EXPECT_TRUE(in.good());
  EXPECT_EQ(ReadAll(in), "new\n");
}

TEST(GzStreamOpen, ReopenAfterEarlyCloseDropsTheUnreadRest) {
  igzstream in;
  in.open(WriteFile("long.txt", "first\n" + std::string(200, 'z') + "\n").c_str(), std::ios::in);
  std::string line;
  ASSERT_TRUE(GetLine(in, line));
  in.close();
  in.open(WriteFile("fresh.txt", "fresh\n").c_str(), std::ios::in);
  // The unread 200 z's buffered from the first file must not show up in the new one.
  EXPECT_EQ(ReadAll(in), "fresh\n");
}

TEST(GzStreamOpen, DestroyableThroughItsStateBase) {
  // The stream is owned and deleted through std::ios, whose destructor is virtual, so igzstream's
  // own destructor runs.
  std::unique_ptr<std::ios> stream =
      std::make_unique<igzstream>(WriteFile("owned.txt", "x").c_str());
  EXPECT_TRUE(stream->good());
  stream.reset();  // closes the file through the virtual destructor (ASan checks the rest)
}

// ------------------------------------------------------ damaged compressed data

namespace {

struct Damage {
  const char* name;
  std::string bytes;
  bool cleanPrefix;  // corrupt deflate codes may decode to wrong bytes before the error shows
};

// Builds five damaged copies: one cut in the middle of the body, one cut inside the 8-byte
// trailer, one with only the first two bytes, one with a changed trailer CRC, and one with 16
// bytes of 0xff in the middle of the compressed data.
std::vector<Damage> DamagedVersionsOf(const std::string& gz) {
  std::string badCrc = gz;
  badCrc[gz.size() - 5] = static_cast<char>(badCrc[gz.size() - 5] ^ 0x55);  // CRC-32 of the trailer
  std::string badDeflate = gz;
  for (size_t i = gz.size() / 2; i < gz.size() / 2 + 16; ++i)
    badDeflate[i] = static_cast<char>(0xff);
  return {
      {"truncated-body", gz.substr(0, gz.size() / 2), true},
      {"truncated-trailer", gz.substr(0, gz.size() - 3), true},
      {"header-only", gz.substr(0, 2), true},
      {"bad-crc", badCrc, true},
      {"bad-deflate", badDeflate, false},
  };
}

}  // namespace

TEST(GzStreamDamage, DamagedDataSetsBadKeepsDeliveredBytesAndReportsOnce) {
  std::string original;
  for (int i = 0; i < 20000; ++i) original += "line " + std::to_string(i * 7919 % 10007) + "\n";
  const std::string gz = ReadFile(WriteGzipFile("source.gz", original));

  for (const Damage& d : DamagedVersionsOf(gz)) {
    SCOPED_TRACE(d.name);
    const std::string path = WriteFile(std::string(d.name) + ".gz", d.bytes);
    std::string delivered;
    // The stream is opened and closed inside the capture, so every message it writes lands in err.
    const std::string err = CaptureStderrOf([&] {
      igzstream in;
      in.open(path.c_str(), std::ios::in);
      // An ASSERT inside the lambda returns from the lambda only, skipping the reads if the open
      // already failed.
      ASSERT_TRUE(in.good());
      std::string line;
      while (GetLine(in, line)) delivered += line + "\n";
      delivered += line;  // the partial line the failing read delivered
      EXPECT_TRUE(in.bad());
      EXPECT_FALSE(GetLine(in, line));  // reading has ended for good
      in.close();
    });
    // Nothing beyond the original may come out, and for the clean cases what came out must be a
    // prefix of it.
    EXPECT_LE(delivered.size(), original.size());
    if (d.cleanPrefix) {
      EXPECT_EQ(original.compare(0, delivered.size(), delivered), 0);
    }
    // The report names the file and the damage on one line only, however many reads failed.
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_NE(err.find("damaged or truncated"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(GzStreamDamage, TruncatedDataNeverPassesForAnEnd) {
  // Long runs compress so well that a cut often falls inside a back-reference
  // whose copy outlasts zlib's own output buffer: its gzip reader, read 299
  // bytes at a time, took many such cuts for a clean end.
  std::string runs;
  for (int i = 0; i < 3000; ++i)
    runs += "CO Contig" + std::to_string(i % 7) + " 1000 12 3 U\n" + std::string(300, 'A' + i % 3);
  const std::string gz = ReadFile(WriteGzipFile("runs.gz", runs));
  int cuts = 0;
  const std::string err = CaptureStderrOf([&] {
    // Each cut from 100 to 699 bytes must set bad, deliver only a correct prefix and add one
    // stderr line, so the line count must equal cuts, which is 600.
    for (std::size_t cut = 100; cut < 700; ++cut, ++cuts) {
      SCOPED_TRACE(cut);
      igzstream in;
      in.open(WriteFile("cut.gz", gz.substr(0, cut)).c_str(), std::ios::in);
      const std::string delivered = ReadAll(in);
      EXPECT_TRUE(in.bad());
      EXPECT_EQ(runs.compare(0, delivered.size(), delivered), 0);
    }
  });
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), cuts);  // one line for each
}

TEST(GzStreamOpen, DirectoryFailsToOpenLikeAMissingFile) {
  const std::string dir = ScratchDir() + "/a-directory";
  std::filesystem::create_directory(dir);
  const std::string err = CaptureStderrOf([&] {
    igzstream in;
    in.open(dir.c_str(), std::ios::in);
    // A directory fails at open like a missing file: the stream is bad, the buffer is not open,
    // and close then has nothing to close.
    EXPECT_TRUE(in.bad());
    EXPECT_FALSE(in.rdbuf()->is_open());
    std::string line;
    EXPECT_FALSE(GetLine(in, line));
    EXPECT_EQ(in.rdbuf()->close(), nullptr);  // nothing was left open
  });
  EXPECT_EQ(err, "");  // callers report open failures in their own words
}

// ------------------------------------------------------------------ writing

TEST(GzStreamWrite, WrittenGzipReadsBack) {
  const std::string text = VariedText();
  const std::string path = ScratchDir() + "/written.gz";
  {
    gzstreambuf out;
    // open for output returns the buffer itself on success.
    ASSERT_EQ(out.open(path.c_str(), std::ios::out), &out);
    EXPECT_EQ(out.sputn(text.data(), static_cast<std::streamsize>(text.size())),
              static_cast<std::streamsize>(text.size()));
    EXPECT_EQ(out.pubsync(), 0);
    EXPECT_EQ(out.overflow(EOF), EOF);  // a bare flush answers EOF
    EXPECT_EQ(out.close(), &out);
  }
  EXPECT_NE(ReadFile(path), text);  // really compressed
  // Reading the file back through igzstream must give the text again.
  EXPECT_EQ(ReadAll(path), text);
}

TEST(GzStreamWrite, FailedWritesKeepWithinTheBuffer) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  gzstreambuf out;
  // /dev/full accepts the open but refuses every write.
  ASSERT_EQ(out.open("/dev/full", std::ios::out), &out);
  // Incompressible bytes fill zlib's own buffer, so the device's refusal
  // surfaces as short writes; every further character must be refused, not
  // stored past the end of the buffer.
  unsigned state = 12345;
  int refused = 0;
  // The loop stops after 2000 refusals or 400000 characters, whichever comes first.
  for (int i = 0; i < 400000 && refused < 2000; ++i) {
    // A linear congruential step whose top byte supplies the incompressible characters.
    state = state * 1103515245u + 12345u;
    if (out.sputc(static_cast<char>(state >> 24)) == EOF) ++refused;
  }
  EXPECT_EQ(refused, 2000);
  // After the failed writes pubsync reports -1, and close fails but still leaves the buffer
  // closed.
  EXPECT_EQ(out.pubsync(), -1);
  EXPECT_EQ(out.close(), nullptr);  // zlib reports the failed write
  EXPECT_FALSE(out.is_open());
}

TEST(GzStreamWrite, InputBufferRefusesOutput) {
  gzstreambuf in;
  ASSERT_NE(in.open(WriteFile("input-only.txt", "abc").c_str(), std::ios::in), nullptr);
  // A buffer opened for input refuses output characters, syncs with 0 and still reads from the
  // start of the file.
  EXPECT_EQ(in.sputc('x'), EOF);
  EXPECT_EQ(in.overflow('x'), EOF);
  EXPECT_EQ(in.pubsync(), 0);
  EXPECT_EQ(in.sbumpc(), 'a');
}
