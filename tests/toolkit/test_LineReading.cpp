// Line reading through the shared buffer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CLibraryAdditions.h"
#include "LineEnds.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"
#include "gzstream.h"

namespace {

struct LineRead {
  bool ok;
  std::string line;
};

LineRead Read(std::istream& is) {
  std::string line = "stale text";
  const bool ok = GetLine(is, line);
  return {ok, line};
}

// Lines of a file's text split on LF, each without a CR right before its
// LF, as a reader should see them.
std::vector<std::string> SplitOnLF(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    const bool cr = lf > start && text[lf - 1] == '\r';
    lines.push_back(text.substr(start, lf - start - (cr ? 1 : 0)));
    start = lf + 1;
  }
  return lines;
}

}  // namespace

TEST(GetLine, ReadsLinesAndReportsTheEnd) {
  std::istringstream is("first\n\nlast without LF");
  LineRead r = Read(is);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.line, "first");
  r = Read(is);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.line, "");  // an empty line is a line
  r = Read(is);
  EXPECT_TRUE(r.ok);  // end of input alone is no failure
  EXPECT_EQ(r.line, "last without LF");
  EXPECT_TRUE(is.eof());
  r = Read(is);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, "");  // never the text of an earlier call
  EXPECT_STREQ(readbuf, "");
}

TEST(GetLine, BufferHoldsTheLastLineRead) {
  std::istringstream is("AS 2 16\nCO c1\n");
  EXPECT_TRUE(Read(is).ok);
  EXPECT_STREQ(readbuf, "AS 2 16");
  Read(is);
  EXPECT_STREQ(readbuf, "CO c1");
}

TEST(GetLine, StreamWithAStateBitReadsNothing) {
  std::istringstream earlier("old\n");
  Read(earlier);  // leaves text in the buffer
  // End of input flagged while text is still there: nothing is taken.
  std::istringstream is("kept\n");
  is.setstate(std::ios::eofbit);
  const LineRead r = Read(is);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, "");
  EXPECT_STREQ(readbuf, "");
  EXPECT_TRUE(is.fail());
  EXPECT_TRUE(is.eof());  // kept, the failbit comes in addition

  is.clear();
  EXPECT_EQ(Read(is).line, "kept");
}

TEST(GetLine, FinalLineFeedEndsTheInput) {
  std::istringstream is("only\n");
  EXPECT_EQ(Read(is).line, "only");
  EXPECT_FALSE(is.eof());
  const LineRead r = Read(is);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, "");
  EXPECT_TRUE(is.eof());
  EXPECT_TRUE(is.fail());
}

TEST(GetLine, CarriageReturnBeforeLineFeedEndsTheLine) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"ab\r\ncd", {"ab", "cd"}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\r\n", {"a\r"}},                // only the one right before LF
      {"a\rb\nc\r", {"a\rb", "c\r"}},      // elsewhere, and at the end, an ordinary character
      {std::string("x\0\r\n", 4), {"x"}},  // cut at the NUL as before
  };
  for (const Case& c : cases) {
    std::istringstream is(c.text);
    std::vector<std::string> lines;
    std::string line;
    while (GetLine(is, line)) {
      lines.push_back(line);
      EXPECT_EQ(std::string(readbuf), line);
    }
    EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.text);
  }
}

TEST(GetLine, StopsAtNul) {
  std::istringstream nul(std::string("ab\0cd\nnext\n", 11));
  const LineRead r = Read(nul);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.line, "ab");  // the rest of that line is dropped
  EXPECT_EQ(Read(nul).line, "next");
}

TEST(GetLine, LineOfTheBufferLimitIsReadWhole) {
  const std::string longest(kReadBufferSize - 1, 'A');
  std::istringstream is(longest + "\nafter\n");
  const LineRead r = Read(is);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.line, longest);
  EXPECT_EQ(Read(is).line, "after");

  // The same line closing the input without a line feed is no failure.
  std::istringstream last(longest);
  const LineRead end = Read(last);
  EXPECT_TRUE(end.ok);
  EXPECT_EQ(end.line, longest);
  EXPECT_TRUE(last.eof());
}

TEST(GetLine, OverlongLineFailsTheStream) {
  const std::string overlong(kReadBufferSize, 'B');
  std::istringstream is(overlong + "\nafter\n");
  LineRead r = Read(is);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, overlong.substr(0, kReadBufferSize - 1));
  EXPECT_TRUE(is.fail());
  EXPECT_FALSE(is.eof());
  // The stream stays failed: every later call gives nothing.
  r = Read(is);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, "");

  // The rest of the line was left in the stream for a caller that clears it.
  is.clear();
  EXPECT_EQ(Read(is).line, "B");
  EXPECT_EQ(Read(is).line, "after");
}

// The CR of a CR LF line end does not count against the line's length: the
// longest line reads whole with either line end, and a longer one fails the
// stream without reaching its end, the rest of the line left unread. Through
// a string stream and through the gzip stream, whose small buffer the line
// end straddles.
TEST(GetLine, CarriageReturnOfTheLineEndDoesNotCountAgainstTheLimit) {
  struct Case {
    const char* what;
    std::string text;
    bool ok;                        // the first read's result
    std::size_t length;             // of its line, all 'A's
    std::vector<std::string> rest;  // the lines read after clearing the stream
  };
  const std::size_t longest = kReadBufferSize - 1;
  const std::string a(longest, 'A');
  const std::vector<Case> cases{
      {"longest line, LF", a + "\nafter\n", true, longest, {"after"}},
      {"longest line, CR LF", a + "\r\nafter\r\n", true, longest, {"after"}},
      {"longest line, CR LF ending the input", a + "\r\n", true, longest, {}},
      {"one shorter, CR LF", a.substr(1) + "\r\nafter", true, longest - 1, {"after"}},
      {"one longer, CR LF", a + "A\r\nafter\r\n", false, longest, {"A", "after"}},
      {"a CR before the CR LF counts", a + "\r\r\nafter\n", false, longest, {"\r", "after"}},
      {"a CR before other text counts", a + "\rX\n", false, longest, {"\rX"}},
      {"a CR ending the input counts", a + "\r", false, longest, {"\r"}},
  };
  for (const Case& c : cases) {
    for (const bool gzip : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (gzip ? ", gzip" : ""));
      std::istringstream text(c.text);
      igzstream compressed;
      if (gzip)
        compressed.open(testsupport::WriteGzipFile("long.txt.gz", c.text).c_str(), std::ios::in);
      std::istream& is = gzip ? static_cast<std::istream&>(compressed) : text;

      const LineRead first = Read(is);
      EXPECT_EQ(first.ok, c.ok);
      EXPECT_EQ(first.line, std::string(c.length, 'A'));
      // A failed read is the over-long line, not the end of the input.
      EXPECT_EQ(is.fail(), !c.ok);
      EXPECT_FALSE(is.eof());
      EXPECT_FALSE(is.bad());

      is.clear();
      std::vector<std::string> rest;
      std::string line;
      while (GetLine(is, line)) rest.push_back(line);
      EXPECT_EQ(rest, c.rest);
    }
  }
}

TEST(GetLine, ReadsRealFilesLineByLine) {
  if (testsupport::SkipWithoutFixtures()) return;
  // One file with LF line ends, one with CRLF and no final line feed.
  for (const char* name : {"biopython/contig1.ace", "ugene/BL060C3.ace"}) {
    SCOPED_TRACE(name);
    const std::string path = testsupport::Fixture(name);
    const std::vector<std::string> expected = SplitOnLF(testsupport::ReadFile(path));
    ASSERT_FALSE(expected.empty());

    std::ifstream is(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (GetLine(is, line)) lines.push_back(line);
    EXPECT_EQ(lines, expected);
  }
}

// One UTF-8 byte-order mark at the very start of an input is dropped from
// its first line; anything else stays text.
TEST(GetFirstLine, DropsOneByteOrderMarkAtTheVeryStart) {
  const std::string mark = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string text;
    std::string first, second;
  } cases[] = {
      {"a mark", mark + "AS 1 2\nCO\n", "AS 1 2", "CO"},
      {"no mark", "AS 1 2\nCO\n", "AS 1 2", "CO"},
      {"two marks", mark + mark + "AS\n", mark + "AS", ""},
      {"a mark behind a blank", " " + mark + "AS\n", " " + mark + "AS", ""},
      {"a mark alone", mark + "\nAS\n", "", "AS"},
      {"a mark and CRLF", mark + ">r1\r\n7\r\n", ">r1", "7"},
      {"a cut mark",
       "\xEF\xBB"
       "AS\n",
       "\xEF\xBB"
       "AS",
       ""},
      {"a mark on the second line", "AS\n" + mark + "CO\n", "AS", mark + "CO"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    std::string line;
    EXPECT_TRUE(GetFirstLine(in, line)) << c.what;
    EXPECT_EQ(line, c.first) << c.what;
    EXPECT_STREQ(readbuf, c.first.c_str()) << c.what;  // the quality reader reads the buffer
    GetLine(in, line);
    EXPECT_EQ(line, c.second) << c.what;
  }
}
