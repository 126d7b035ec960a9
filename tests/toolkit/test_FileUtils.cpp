/*
 * Tests the file helpers from FileUtils.h: size and date queries, name checks and numbering,
 * OpenOrDie, reading and writing lists of file names, and the ivrxstream that opens a name with or
 * without a .gz ending. Files come from the scratch helpers, and tests that search by name first
 * make a fresh directory so only their own files are present. The date tests move a file's
 * modification time back to 2004 while its status-change time stays current, so the expected
 * results tell the two times apart. Standard output is captured around the one call that prints.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "FileUtils.h"
#include "OutputCapture.h"
#include "ScratchFiles.h"

using testsupport::ReadFile;
using testsupport::ScratchDir;
using testsupport::WriteFile;
using testsupport::WriteGzipFile;

namespace fs = std::filesystem;

namespace {

// A fresh directory per test, so file-name searches see only their own files.
std::string FreshDir(const std::string& name) {
  // Removing first means files left by an earlier run cannot be found by UniquifyName or
  // ivrxstream.
  const std::string dir = ScratchDir() + "/" + name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

void Touch(const std::string& path, const std::string& content = "x") {
  // The temporary ofstream is destroyed at the end of the statement, which flushes and closes it;
  // an existing file is truncated.
  std::ofstream(path) << content;
}

struct LocalDay {
  int year, month, day;
};

// The local calendar day of the file's status-change time, as the OS reports it.
LocalDay StatusChangeDay(const std::string& path) {
  // A failed stat is reported as a test failure, but the zero-initialised struct is still
  // converted, so the function returns rather than crashing.
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0);
  std::tm parts{};
  localtime_r(&status.st_ctime, &parts);
  // tm_year counts from 1900 and tm_mon from 0, so tm_year 104 and tm_mon 2 become year 2004 and
  // month 3.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

// A file whose modification time is 15 March 2004 but whose status changed now.
std::string FileModifiedIn2004(const std::string& name) {
  const std::string path = WriteFile(name, "dated");
  std::tm march15{};
  // 104 years after 1900 and month index 2 give 15 March 2004, the stamp 20040315 the date tests
  // must not produce.
  march15.tm_year = 104;
  march15.tm_mon = 2;
  march15.tm_mday = 15;
  march15.tm_hour = 12;
  // -1 lets mktime decide whether daylight saving applies on that day.
  march15.tm_isdst = -1;
  // Access and modification times get the same instant; changing them makes the OS set the
  // status-change time to now.
  const timespec times[2] = {{std::mktime(&march15), 0}, {std::mktime(&march15), 0}};
  EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  return path;
}

std::string Stamp(const LocalDay& d) {
  char text[16];
  // Eight zero-padded digits, year then month then day, the form GetDateStamp is compared against;
  // 16 bytes leave room for the NUL.
  std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
  return text;
}

std::string ReadAllVrx(ivrxstream& in) {
  // Reading through the stream buffer to end of file keeps every whitespace character and newline.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// --------------------------------------------------------- status and dates

TEST(FileStatus, FileSizeOfFilesAndMissingFiles) {
  EXPECT_EQ(FileSize(WriteFile("sized.txt", std::string(1234, 'a'))), 1234);
  EXPECT_EQ(FileSize(WriteFile("empty-size.txt", "")), 0);
  // A missing file gives -1, distinct from the 0 of an existing empty file.
  EXPECT_EQ(FileSize(ScratchDir() + "/missing-size"), -1);
}

TEST(FileStatus, FileSizeBeyondIntClampsToIntMax) {
  const std::string path = WriteFile("sparse.bin", "");
  std::error_code error;
  // 3ull << 30 is 3221225472 bytes, above INT_MAX of 2147483647, so FileSize must clamp.
  fs::resize_file(path, 3ull << 30, error);  // sparse: takes no disk space
  // File systems that refuse a file this large skip the test rather than fail it.
  if (error) GTEST_SKIP() << "cannot make a 3 GiB sparse file here";
  EXPECT_EQ(FileSize(path), INT_MAX);
  fs::remove(path);
}

TEST(FileDates, DateStampUsesStatusChangeTimeNotModificationTime) {
  const std::string path = FileModifiedIn2004("ctime-stamp.txt");
  const std::string stamp = GetDateStamp(path);
  // The expected stamp comes from the OS's own ctime, so the check holds in any time zone.
  EXPECT_EQ(stamp, Stamp(StatusChangeDay(path)));
  EXPECT_NE(stamp, "20040315");
  // A missing file gives eight zeros, not an empty string.
  EXPECT_EQ(GetDateStamp(ScratchDir() + "/missing-stamp"), "00000000");
}

TEST(FileDates, FileIsNewerThanComparesYearThenMonthThenDay) {
  const std::string path = FileModifiedIn2004("ctime-compare.txt");
  const LocalDay d = StatusChangeDay(path);
  struct Case {
    int year, month, day;
    bool newer;
  };
  // Each date is compared with the file's status-change day d; parts out of range, such as day 0
  // or month 0, are passed through unchanged, and the expected results treat them only as numbers
  // compared year, then month, then day.
  const Case cases[] = {
      {d.year, d.month, d.day - 1, true},
      {d.year, d.month - 1, 31, true},  // an earlier month wins over a later day
      {d.year - 1, 12, 31, true},
      {d.year, d.month, d.day, false},  // the same date is not newer
      {d.year, d.month, d.day + 1, false},
      {d.year, d.month + 1, 0, false},  // a later month wins over an earlier day
      {d.year + 1, 1, 1, false},
      {2004, 3, 14, true},  // the modification date plays no part
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    EXPECT_EQ(FileIsNewerThan(path, c.year, c.month, c.day), c.newer);
  }
  // A missing file is never newer, even than the earliest date.
  EXPECT_FALSE(FileIsNewerThan(ScratchDir() + "/missing-compare", 1900, 1, 1));
}

// ------------------------------------------------------------------- names

TEST(FileNames, FileExistsMeansReadable) {
  const std::string path = WriteFile("readable.txt", "x");
  EXPECT_TRUE(FileExists(path));
  EXPECT_FALSE(FileExists(ScratchDir() + "/not-there"));
  if (geteuid() != 0) {  // root reads everything
    // Mode 0 removes read permission, so FileExists must fail although the file is there; the old
    // mode is put back so cleanup can proceed.
    chmod(path.c_str(), 0);
    EXPECT_FALSE(FileExists(path));
    chmod(path.c_str(), 0644);
  }
}

TEST(FileNames, UniquifyNameTakesTheFirstFreeNumber) {
  const std::string base = FreshDir("uniq") + "/run";
  // In an empty directory the numbering starts at 0.
  EXPECT_EQ(UniquifyName(base, ".txt"), base + "0.txt");
  Touch(base + "0.txt");
  Touch(base + "1.txt");
  Touch(base + "3.txt");
  // With 0, 1 and 3 taken, the first gap, 2, is chosen rather than one past the highest.
  EXPECT_EQ(UniquifyName(base, ".txt"), base + "2.txt");
  // With an empty suffix the name run0 is free, since only run0.txt exists.
  EXPECT_EQ(UniquifyName(base, ""), base + "0");
}

TEST(FileNames, GetFileSuffixIsTheTextAfterTheLastPoint) {
  // The suffix is everything after the last point, even across a slash as in dir.old/file, and
  // empty when there is no point or nothing follows it.
  const std::pair<const char*, const char*> cases[] = {
      {"reads.ace.gz", "gz"},       {"noPoint", ""},       {"endsInPoint.", ""},
      {"dir.old/file", "old/file"}, {".hidden", "hidden"}, {"", ""},
  };
  for (const auto& [name, suffix] : cases) EXPECT_EQ(GetFileSuffix(name), suffix) << name;
}

// -------------------------------------------------------------- OpenOrDie

TEST(OpenOrDie, OpensForReadingAndForWritingFromEmpty) {
  std::ifstream in;
  OpenOrDie(WriteFile("ood-in.txt", "content\n"), in);
  std::string word;
  in >> word;
  EXPECT_EQ(word, "content");

  // The file starts with longer text, so reading back exactly "new" shows the ofstream overload
  // truncates.
  const std::string outPath = WriteFile("ood-out.txt", "old old old");
  {
    std::ofstream out;
    OpenOrDie(outPath, out);
    out << "new";
  }
  EXPECT_EQ(ReadFile(outPath), "new");
}

TEST(OpenOrDieDeathTest, ExitsWithStatusOneAndNamesTheFile) {
  // A re-executed child: a forked one would remove the shared scratch
  // directory when exit() runs its static destructors.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A directory that does not exist, so both the read and the write open fail.
  const std::string missing = "/nonexistent-orbisk-dir/missing.txt";
  std::ifstream in;
  EXPECT_EXIT(OpenOrDie(missing, in), testing::ExitedWithCode(1), "Unable to open " + missing);
  std::ofstream out;
  EXPECT_EXIT(OpenOrDie(missing, out), testing::ExitedWithCode(1), "Unable to open " + missing);
}

// ------------------------------------------------------ file-of-filenames

TEST(FileLists, ReadFOFStripsWhitespaceAndSkipsEmptyLines) {
  // The list holds a.ace, an empty line, " b c.ace " and an unterminated d.ace; every whitespace
  // character, inner ones too, is removed, giving bc.ace, and the last line still counts.
  const std::string list = WriteFile("names.fof", "a.ace\n\n b c.ace \nd.ace");
  std::vector<std::string> names = {"kept"};
  ReadFOF(list, names);
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "a.ace", "bc.ace", "d.ace"}));
  // The C-string overload appends the same three names again: 4 + 3 = 7.
  ReadFOF(list.c_str(), names);  // appends again, never clears
  EXPECT_EQ(names.size(), 7u);
}

TEST(FileLists, ReadFOFOfACrlfListNamesTheFilesWithoutTheCarriageReturn) {
  // Only the \r directly before each \n is dropped; a lone \r inside a line stays part of the
  // name.
  const std::string list = WriteFile("crlf.fof", "a.ace\r\nb\rc.ace\r\n");
  std::vector<std::string> names;
  ReadFOF(list, names);
  EXPECT_EQ(names, (std::vector<std::string>{"a.ace", "b\rc.ace"}));
}

TEST(FileLists, ReadFOFOfAMissingListReportsOnStandardOutput) {
  const std::string missing = ScratchDir() + "/missing.fof";
  std::vector<std::string> names = {"kept"};
  // Capture must start before ReadFOF so its error line is recorded.
  testsupport::CaptureStdout();
  ReadFOF(missing, names);
  EXPECT_EQ(testsupport::GetCapturedStdout(), "ERROR: Could not open " + missing + "\n");
  // On failure the vector keeps exactly what it held.
  EXPECT_EQ(names, std::vector<std::string>{"kept"});
}

TEST(FileLists, ReadFOFStopsAtAnOverLongLine) {
  // 300000 characters, one more than the 299999 that end up in a name.
  const std::string longName(300000, 'n');
  const std::string list = WriteFile("long.fof", "first\n" + longName + "\nafter\n");
  std::vector<std::string> names;
  ReadFOF(list, names);
  // Only two names: the first 299999 characters of the long line become a name and reading stops,
  // so neither the rest of that line nor "after" is listed.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "first");
  EXPECT_EQ(names[1], longName.substr(0, 299999));
}

TEST(FileLists, WriteFOFWritesOneNamePerLineAndReadsBack) {
  // The old content shows WriteFOF replaces the file rather than appending to it.
  const std::string list = WriteFile("written.fof", "previous content that must go\n");
  const std::vector<std::string> names = {"x.ace", "dir/y.ace.gz"};
  WriteFOF(list, names);
  EXPECT_EQ(ReadFile(list), "x.ace\ndir/y.ace.gz\n");
  std::vector<std::string> back;
  ReadFOF(list, back);
  EXPECT_EQ(back, names);

  WriteFOF(ScratchDir() + "/no-dir/list.fof", names);  // unopenable: silently nothing
  // No directory is created along the way.
  EXPECT_FALSE(fs::exists(ScratchDir() + "/no-dir"));
}

// -------------------------------------------------------------- ivrxstream

TEST(IvrxStream, FindsTheFileWithOrWithoutGz) {
  struct Case {
    const char* asked;
    const char* present;  // the only file that exists
    bool plain;           // written plain (else gzip)
    const char* printed;  // expected standard output
    bool found;
  };
  // @ in the printed text stands for the case's directory; in these cases a FileRoot line appears
  // only when the asked name ends in .gz or .gzip and is itself absent, naming the root without
  // that ending, and asking a plain name prints nothing.
  const Case cases[] = {
      {"x.ace", "x.ace", true, "", true},
      {"x.ace", "x.ace.gz", false, "", true},
      {"x.ace.gz", "x.ace.gz", false, "", true},
      {"x.ace.gz", "x.ace", true, "FileRoot=@/x.ace\n", true},
      {"x.gzip", "x", true, "FileRoot=@/x\n", true},
      {"x.ace.gz", "other", true, "FileRoot=@/x.ace\n", false},
      {"x.ace", "other.gz", false, "", false},
  };
  // n gives each case its own directory, so files of earlier cases cannot be found.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.asked << " with " << c.present);
    const std::string dir = FreshDir("vrx" + std::to_string(n++));
    const std::string content = std::string("content of ") + c.present + "\n";
    const std::string path = dir + "/" + c.present;
    if (c.plain)
      Touch(path, content);
    else
      WriteGzipFile(fs::path(path).lexically_relative(ScratchDir()).string(), content);

    ivrxstream in;
    testsupport::CaptureStdout();
    // Capture covers only the open, where any FileRoot line is printed.
    const bool found = in.open(dir + "/" + c.asked);
    std::string expected = c.printed;
    if (const auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, dir);
    EXPECT_EQ(testsupport::GetCapturedStdout(), expected);
    EXPECT_EQ(found, c.found);
    if (c.found)
      EXPECT_EQ(ReadAllVrx(in), content);
    else
      EXPECT_FALSE(in.rdbuf()->is_open());
  }
}

// A name given as plain text must reach the searching open, not the
// inherited one that opens exactly the name.
static_assert(std::is_same_v<decltype(std::declval<ivrxstream&>().open("x.ace")), bool>);

TEST(IvrxStream, ADirectoryUnderTheNameIsNotOpened) {
  // A directory with the wanted name must be rejected, and the failure shows as badbit as well as
  // in the return value.
  const std::string dir = FreshDir("vrx-dir") + "/x.ace";
  fs::create_directory(dir);
  ivrxstream in;
  EXPECT_FALSE(in.open(dir));
  EXPECT_TRUE(in.bad());
  EXPECT_FALSE(in.rdbuf()->is_open());
}

TEST(IvrxStream, OpenOnAnOpenStreamReturnsFalse) {
  const std::string first = WriteFile("vrx-first.txt", "first\n");
  ivrxstream in;
  ASSERT_TRUE(in.open(first));
  // A second open while a file is open fails and sets badbit, but the first file stays open.
  EXPECT_FALSE(in.open(WriteFile("vrx-second.txt", "second\n")));
  EXPECT_TRUE(in.bad());
  // clear resets badbit so the first file can still be read to its end.
  in.clear();
  EXPECT_EQ(ReadAllVrx(in), "first\n");

  in.close();
  // The inherited open with an explicit mode still works after close.
  in.open(first.c_str(), std::ios::in);  // the inherited open stays available
  EXPECT_TRUE(in.good());
}
