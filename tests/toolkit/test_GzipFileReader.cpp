// The gzip input reader against zlib's own gzip reader: on every kind of file,
// at every buffer size, the same bytes, the same clean or damaged end, and the
// same verdict from Close.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "GzipFileReader.h"
#include "ScratchFiles.h"

using testsupport::WriteFile;

namespace {

struct HeaderFields {
  std::string extra;
  std::string name;
  std::string comment;
  bool headerCrc = false;
};

// One gzip member made by zlib's deflate, with the header fields asked for.
std::string GzipMember(const std::string& content, int level = 6, int strategy = Z_DEFAULT_STRATEGY,
                       const HeaderFields& fields = {}) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, level, Z_DEFLATED, 15 + 16, 8, strategy), Z_OK);
  std::string extra = fields.extra;
  gz_header header{};
  header.os = 3;
  header.extra = extra.empty() ? Z_NULL : reinterpret_cast<Bytef*>(extra.data());
  header.extra_len = static_cast<uInt>(extra.size());
  std::string name = fields.name;
  std::string comment = fields.comment;
  header.name = name.empty() ? Z_NULL : reinterpret_cast<Bytef*>(name.data());
  header.comment = comment.empty() ? Z_NULL : reinterpret_cast<Bytef*>(comment.data());
  header.hcrc = fields.headerCrc;
  EXPECT_EQ(deflateSetHeader(&z, &header), Z_OK);

  std::string out(deflateBound(&z, static_cast<uLong>(content.size())) + name.size() +
                      comment.size() + extra.size() + 64,
                  '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  z.avail_in = static_cast<uInt>(content.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

struct Outcome {
  std::string content;
  bool clean = false;        // ended without an error
  bool closedClean = false;  // Close reported no error
  GzipFileReader::InflateCounts counts;
};

bool IsalBuild() { return std::string(GzipFileReader::Inflater()) == "isa-l"; }

bool MemberStartsAt(const std::string& bytes, std::size_t at) {
  return bytes.size() - at >= 2 && bytes.compare(at, 2, "\x1f\x8b") == 0;
}

// What zlib makes of the file: every byte its inflate decodes before any
// damage, with the members, plain files and trailing garbage told apart as
// its gzip reader does. (gzread itself drops the bytes decoded in the call
// that finds damage, and with small reads may take a truncated member for
// an end.)
Outcome InflateWithZlib(const std::string& bytes) {
  Outcome outcome;
  outcome.clean = outcome.closedClean = true;
  if (!MemberStartsAt(bytes, 0)) {
    outcome.content = bytes;
    return outcome;
  }
  z_stream z{};
  inflateInit2(&z, 15 + 16);
  std::size_t at = 0;
  int result = Z_STREAM_END;
  while (result == Z_STREAM_END && MemberStartsAt(bytes, at)) {
    inflateReset(&z);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + at));
    z.avail_in = static_cast<uInt>(bytes.size() - at);
    do {
      char chunk[4096];
      z.next_out = reinterpret_cast<Bytef*>(chunk);
      z.avail_out = sizeof chunk;
      result = inflate(&z, Z_NO_FLUSH);
      outcome.content.append(chunk, sizeof chunk - z.avail_out);
    } while (result == Z_OK);
    at = bytes.size() - z.avail_in;
  }
  inflateEnd(&z);
  outcome.clean = result == Z_STREAM_END;
  outcome.closedClean = result != Z_BUF_ERROR;  // only a truncation spoils the close
  return outcome;
}

Outcome ReadWithReader(const std::string& path, std::size_t chunk, std::size_t count) {
  Outcome outcome;
  GzipFileReader reader(chunk);
  EXPECT_TRUE(reader.Open(path.c_str()));
  std::vector<char> buffer(count);
  long got = 0;
  while ((got = reader.Read(buffer.data(), count)) > 0) outcome.content.append(buffer.data(), got);
  outcome.clean = got == 0;
  if (!outcome.clean) {
    EXPECT_EQ(reader.Read(buffer.data(), count), -1);  // damage ends reading for good
    EXPECT_FALSE(reader.Problem().empty());
  }
  outcome.counts = reader.Counts();
  outcome.closedClean = reader.Close();
  return outcome;
}

std::string Text(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i)
    text += "RD read" + std::to_string(i) + " " + std::to_string(i * 7919 % 10007) + " ACGT*acgt\n";
  return text;
}

// Highly compressible text: runs of one letter between record lines.
std::string Runs() {
  std::string text;
  for (int i = 0; i < 3000; ++i)
    text += "CO Contig" + std::to_string(i % 7) + " 1000 12 3 U\n" + std::string(300, 'A' + i % 3);
  return text;
}

}  // namespace

TEST(GzipFileReader, AgreesWithZlibOnEveryKindOfFileAtEveryBufferSize) {
  const std::string text = Text(200);
  const std::string big = Text(12000);  // several default-sized blocks
  const std::string member = GzipMember(text);
  const HeaderFields allFields{std::string("ex\0tra", 6), std::string(700, 'n'), "a comment", true};
  const std::string fancy = GzipMember(text, 6, Z_DEFAULT_STRATEGY, allFields);
  std::string badHeaderCrc = fancy;
  const size_t crcAt = 10 + 2 + 6 + 701 + 10;  // fixed, extra length, extra, name, comment
  badHeaderCrc[crcAt] = static_cast<char>(badHeaderCrc[crcAt] ^ 1);
  std::string badCrc = member;
  badCrc[member.size() - 8] = static_cast<char>(badCrc[member.size() - 8] ^ 1);
  std::string badLength = member;
  badLength[member.size() - 4] = static_cast<char>(badLength[member.size() - 4] ^ 1);
  std::string reservedFlag = member;
  reservedFlag[3] = static_cast<char>(0x20);
  std::string badMethod = member;
  badMethod[2] = 7;

  struct Case {
    std::string name;
    std::string bytes;
    bool clean;  // as zlib reads it
  };
  std::vector<Case> cases = {
      {"plain", text, true},
      {"empty", "", true},
      {"lone-1f", "\x1f", true},
      {"plain-starting-1f", "\x1f" + text, true},
      {"default", member, true},
      {"large", GzipMember(big), true},
      {"stored", GzipMember(big, 0), true},
      {"fixed-codes", GzipMember(text, 6, Z_FIXED), true},
      {"run-length", GzipMember(big, 9, Z_RLE), true},
      {"header-fields", fancy, true},
      {"empty-member", GzipMember(""), true},
      {"members", member + GzipMember("") + fancy + GzipMember(big, 1), true},
      {"trailing-text", member + "garbage", true},
      {"trailing-zeros", member + std::string(4, '\0'), true},
      {"trailing-1f", member + "\x1f", true},
      {"trailing-magic", member + "\x1f\x8b", false},
      {"trailing-bad-member", member + "\x1f\x8bxx", false},
      {"truncated-body", member.substr(0, member.size() / 2), false},
      {"truncated-trailer", member.substr(0, member.size() - 3), false},
      {"truncated-name", fancy.substr(0, 300), false},
      {"magic-only", "\x1f\x8b", false},
      {"bad-crc", badCrc, false},
      {"bad-length", badLength, false},
      {"bad-header-crc", badHeaderCrc, false},
      {"reserved-flag", reservedFlag, false},
      {"bad-method", badMethod, false},
  };
  // Long runs cut anywhere: zlib's gzread, read in small pieces, takes some of
  // these cuts for a clean end.
  const std::string runs = GzipMember(Runs());
  for (std::size_t cut = 150; cut < 500; cut += 5)
    cases.push_back({"cut-runs-" + std::to_string(cut), runs.substr(0, cut), false});
  // Cuts where ISA-L inflates, which may leave the last symbols undecoded.
  const std::string large = GzipMember(big);
  for (std::size_t cut = large.size() / 2; cut < large.size() - 8; cut += large.size() / 23)
    cases.push_back({"cut-large-" + std::to_string(cut), large.substr(0, cut), false});

  const std::vector<std::size_t> chunks = {1, 2, 3, 7, 100, 4096, GzipFileReader::kDefaultChunk};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile(c.name + ".gz", c.bytes);
    const Outcome zlib = InflateWithZlib(c.bytes);
    ASSERT_EQ(zlib.clean, c.clean);  // the case is what it says
    for (const std::size_t chunk : chunks) {
      if (chunk < 7 && c.bytes.size() > 20000) continue;  // slow, and no new boundary
      for (const std::size_t count : {std::size_t{299}, std::size_t{1}}) {
        if (count == 1 && chunk > 7) continue;
        SCOPED_TRACE("chunk " + std::to_string(chunk) + ", reads of " + std::to_string(count));
        const Outcome got = ReadWithReader(path, chunk, count);
        EXPECT_EQ(got.content, zlib.content);
        EXPECT_EQ(got.clean, zlib.clean);
        EXPECT_EQ(got.closedClean, zlib.closedClean);
        if (zlib.clean) {
          EXPECT_EQ(got.counts.zlibFallbacks, 0);
        }
      }
    }
  }
}

TEST(GzipFileReader, IsalTakesOverAfterTheFirstWindowOfEachMember) {
  if (!IsalBuild()) GTEST_SKIP() << "built with zlib alone";
  const std::string text = Text(30000);
  const std::string path = WriteFile("two-large.gz", GzipMember(text) + GzipMember(text, 1));
  for (const std::size_t chunk : {std::size_t{5}, GzipFileReader::kDefaultChunk}) {
    const Outcome got = ReadWithReader(path, chunk, 299);
    EXPECT_EQ(got.content, text + text);
    EXPECT_EQ(got.counts.zlibFallbacks, 0);
    // zlib inflates each member up to the first block boundary past 32 KiB.
    EXPECT_GE(got.counts.zlibBytes, 2 * 32768u);
    EXPECT_GT(got.counts.isalBytes, text.size());
    EXPECT_EQ(got.counts.isalBytes + got.counts.zlibBytes, 2 * text.size());
  }
}

TEST(GzipFileReader, DamageWhereIsalInflatesEndsWhereZlibEnds) {
  const std::string text = Text(30000);
  const std::string member = GzipMember(text);
  int fallbacks = 0;
  for (int i = 0; i < 12; ++i) {
    std::string damaged = member;
    const std::size_t at = member.size() / 3 + static_cast<std::size_t>(i) * 3001;
    damaged.replace(at, 16, 16, static_cast<char>(0xff));  // no valid code runs that long
    const std::string path = WriteFile("deep-damage.gz", damaged);
    const Outcome zlib = InflateWithZlib(damaged);
    for (const std::size_t chunk : {std::size_t{7}, GzipFileReader::kDefaultChunk}) {
      SCOPED_TRACE("damage " + std::to_string(i) + ", chunk " + std::to_string(chunk));
      const Outcome got = ReadWithReader(path, chunk, 299);
      EXPECT_EQ(got.content, zlib.content);
      EXPECT_EQ(got.clean, zlib.clean);
      fallbacks += got.counts.zlibFallbacks;
    }
  }
  if (IsalBuild()) {
    EXPECT_GT(fallbacks, 0);  // the fall-back to zlib was taken
  }
}

TEST(GzipFileReader, DamagedDataDeliversOnlyTheBytesBeforeTheDamage) {
  const std::string text = Text(30000);
  const std::string member = GzipMember(text);
  std::string badCrc = member;
  badCrc[member.size() - 6] = static_cast<char>(badCrc[member.size() - 6] ^ 0x40);
  for (const std::string& bytes : {badCrc, member.substr(0, member.size() * 2 / 3)}) {
    const std::string path = WriteFile("damaged.gz", bytes);
    const Outcome got = ReadWithReader(path, GzipFileReader::kDefaultChunk, 299);
    EXPECT_FALSE(got.clean);
    EXPECT_LE(got.content.size(), text.size());
    EXPECT_EQ(text.compare(0, got.content.size(), got.content), 0);
  }
}

TEST(GzipFileReader, OpenAndCloseAnswerForTheFile) {
  GzipFileReader reader;
  EXPECT_FALSE(reader.Open((testsupport::ScratchDir() + "/missing").c_str()));
  EXPECT_FALSE(reader.Open(testsupport::ScratchDir().c_str()));  // a directory
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_FALSE(reader.Close());
  char byte = 0;
  EXPECT_EQ(reader.Read(&byte, 1), -1);

  ASSERT_TRUE(reader.Open(WriteFile("one.txt", "1").c_str()));
  EXPECT_FALSE(reader.Open(WriteFile("two.txt", "2").c_str()));  // already open
  EXPECT_EQ(reader.Read(&byte, 1), 1);
  EXPECT_EQ(byte, '1');
  EXPECT_EQ(reader.Read(&byte, 1), 0);
  EXPECT_TRUE(reader.Close());
  EXPECT_FALSE(reader.IsOpen());
  std::string inflater = GzipFileReader::Inflater();
  EXPECT_TRUE(inflater == "isa-l" || inflater == "zlib") << inflater;
}
