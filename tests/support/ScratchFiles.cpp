/*
 * Gives each process one scratch directory and writes files into it for tests, fuzzers and
 * benches. ScratchDir creates the directory on its first call through a function-local static
 * ScratchRoot, and that object's destructor deletes the whole tree during static destruction at
 * exit. WriteFile, WriteGzipFile and ScratchFile all build their paths under it. ScratchFile names
 * come from a process-wide counter, and each object removes only its own file.
 */
#include "ScratchFiles.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {
namespace {

fs::path ScratchParent() {
  const char* const tmpdir = std::getenv("TMPDIR");
  // /dev/shm is chosen only when TMPDIR is unset or empty and /dev/shm is writable; otherwise
  // temp_directory_path picks the folder, and it honours TMPDIR.
  if ((tmpdir == nullptr || *tmpdir == '\0') && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

struct ScratchRoot {
  fs::path path;
  ScratchRoot() {
    std::string pattern = (ScratchParent() / "orbisk-scratch-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place inside the buffer, so pattern then holds the real
    // directory name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~ScratchRoot() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor at exit.
    fs::remove_all(path, ignored);
  }
};

// A file that cannot be written is the machine's fault, never the library's:
// it stops the test or the fuzzer at once.
void WriteBytes(const std::string& path, const char* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  // Closing before the check makes a failed flush show up in the stream state as well.
  out.close();
  if (!out) throw std::runtime_error("cannot write the scratch file " + path);
}

}  // namespace

std::string ScratchDir() {
  static const ScratchRoot root;
  return root.path.string();
}

std::string WriteFile(const std::string& name, const std::string& content) {
  const std::string path = ScratchDir() + "/" + name;
  WriteBytes(path, content.data(), content.size());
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
  // If the file could not be opened, nothing is copied and the result stays empty.
  all << in.rdbuf();
  return all.str();
}

ScratchFile::ScratchFile(const std::string& suffix) {
  static int made = 0;
  // The counter gives file1, file2 and so on in creation order; the second ScratchFile(".qual.gz")
  // gets file2.qual.gz.
  mPath = ScratchDir() + "/file" + std::to_string(++made) + suffix;
}

ScratchFile::~ScratchFile() { std::remove(mPath.c_str()); }

void ScratchFile::Write(const std::uint8_t* data, std::size_t size) const {
  WriteBytes(mPath, reinterpret_cast<const char*>(data), size);
}

void ScratchFile::Write(const std::string& text) const {
  WriteBytes(mPath, text.data(), text.size());
}

}  // namespace testsupport
