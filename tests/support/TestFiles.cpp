/*
 * Gives the test suites a scratch directory and helpers to write and read files in it. The
 * directory is always made under temp_directory_path, and Fixture joins a relative path onto the
 * compile-time ORBISK_FIXTURES folder.
 */
#include "TestFiles.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {
namespace {

struct ScratchRoot {
  fs::path path;
  ScratchRoot() {
    std::string pattern = (fs::temp_directory_path() / "orbisk-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so pattern then names the created directory.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~ScratchRoot() {
    std::error_code ignored;
    // The non-throwing overload keeps removal errors out of static destruction.
    fs::remove_all(path, ignored);
  }
};

}  // namespace

std::string Fixture(const std::string& relative) {
  // Fixture("biopython/contig1.ace") yields ORBISK_FIXTURES + "/biopython/contig1.ace"; nothing
  // checks that it exists.
  return std::string(ORBISK_FIXTURES) + "/" + relative;
}

std::string ScratchDir() {
  // Function-local static: the first call creates the directory, and later calls reuse it.
  static ScratchRoot root;
  return root.path.string();
}

std::string WriteFile(const std::string& name, const std::string& content) {
  const std::string path = ScratchDir() + "/" + name;
  std::ofstream out(path, std::ios::binary);
  out << content;
  return path;
}

std::string WriteGzipFile(const std::string& name, const std::string& content) {
  const std::string path = ScratchDir() + "/" + name;
  gzFile out = gzopen(path.c_str(), "wb");
  if (out == nullptr) throw std::runtime_error("gzopen failed for " + path);
  if (!content.empty()) gzwrite(out, content.data(), static_cast<unsigned>(content.size()));
  gzclose(out);
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace testsupport
