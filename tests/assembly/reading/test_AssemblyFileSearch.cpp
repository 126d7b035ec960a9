// Finding assembly files by name: gzip twins, and the newest numbered ACE
// file of a prefix, newest being the greatest name in byte order.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AceFile.h"
#include "ScratchFiles.h"

namespace {

// A fresh directory under the scratch folder holding empty files of these names.
std::string DirectoryWith(const std::string& name, const std::vector<std::string>& entries) {
  const std::string directory = testsupport::ScratchDir() + "/" + name;
  mkdir(directory.c_str(), 0755);
  for (const std::string& entry : entries) testsupport::WriteFile(name + "/" + entry, "");
  return directory;
}

}  // namespace

TEST(AssemblyFileSearch, NewestIsTheGreatestNameThatBeginsWithThePrefix) {
  const struct {
    const char* what;
    std::vector<std::string> entries;
    std::string rest;    // the path's part after its directory
    std::string result;  // the path's part after the directory afterwards
    bool isAce;
  } cases[] = {
      {"numbered",
       {"asm.ace.1", "asm.ace.10", "asm.ace.2", "other.ace.9"},
       "asm",
       "asm.ace.2",
       true},
      {"'X' after '.'", {"asm.ace.1", "asm.ace.2", "asmX"}, "asm", "asmX", false},
      {"no ACE name", {"asm.txt"}, "asm", "asm.txt", false},
      {"nothing matches", {"other.ace.1"}, "asm", "asm", false},
      {"a prefix sorts first", {"asm.ace.1", "asm.ace.10"}, "asm.ace.1", "asm.ace.10", true},
      {"bytes above 127 sort last",
       {"asm.ace.9", "asm.ace.\xC3\xA9"},
       "asm",
       "asm.ace.\xC3\xA9",
       true},
      {"an empty prefix passes over hidden entries",
       {".z.ace", "a.ace", "b.txt"},
       "",
       "b.txt",
       false},
      {"only hidden entries", {".z.ace"}, "", "", false},
      {"a dot prefix finds hidden entries but not . and ..",
       {".z.ace", "a.ace"},
       ".",
       ".z.ace",
       true},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string directory = DirectoryWith("case" + std::to_string(n++), c.entries) + "/";
    std::string path = directory + c.rest;
    EXPECT_EQ(AceFile::FindNewestAce(path), c.isAce) << c.what;
    EXPECT_EQ(path, directory + c.result) << c.what;
  }
  // A path without a directory part searches the current directory.
  char* const cwd = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(DirectoryWith("here", {"asm.ace.1", "asm.ace.3"}).c_str()), 0);
  std::string here = "asm";
  EXPECT_TRUE(AceFile::FindNewestAce(here));
  EXPECT_EQ(here, "asm.ace.3");
  EXPECT_EQ(chdir(cwd), 0);
  std::free(cwd);

  std::string missing = testsupport::ScratchDir() + "/no/such/folder/asm";
  const std::string before = missing;
  EXPECT_FALSE(AceFile::FindNewestAce(missing));
  EXPECT_EQ(missing, before);
}

TEST(AssemblyFileSearch, GzipTwinThatCanBeOpened) {
  const std::string plain = testsupport::WriteFile("twin.ace", "AS 0 0\n");
  testsupport::WriteFile("twin.ace.gz", "");
  EXPECT_TRUE(AceFile::gzExists(plain));
  EXPECT_FALSE(AceFile::gzExists(plain + ".gz"));  // no twin.ace.gz.gz
  EXPECT_FALSE(AceFile::gzExists(testsupport::ScratchDir() + "/none.ace"));
  // A directory opens as a file stream would, but is no twin.
  const std::string folder = testsupport::ScratchDir() + "/folder.ace";
  ASSERT_EQ(mkdir((folder + ".gz").c_str(), 0755), 0);
  EXPECT_FALSE(AceFile::gzExists(folder));

  const std::string locked = testsupport::WriteFile("locked.ace.gz", "");
  chmod(locked.c_str(), 0);
  if (geteuid() != 0) {  // permissions do not bind root
    EXPECT_FALSE(AceFile::gzExists(testsupport::ScratchDir() + "/locked.ace"));
  }
}
