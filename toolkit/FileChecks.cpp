// File size, readability and open-or-exit.
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <iostream>

#include "FileUtils.h"

int FileSize(const std::string& name) {
  struct stat status {};
  if (stat(name.c_str(), &status) != 0) return -1;
  // A size past the int range, such as a 3 GiB file, reports INT_MAX (2147483647) instead of
  // wrapping negative, so -1 still means only a failed stat.
  return status.st_size > INT_MAX ? INT_MAX : static_cast<int>(status.st_size);
}

bool FileExists(const std::string& name) {
  std::ifstream in(name);
  return !in.fail();
}

namespace {

template <typename FileStream>
void OpenOrExit(const std::string& name, FileStream& stream, std::ios::openmode mode) {
  stream.open(name, mode);
  if (stream.fail() || stream.bad()) {
    std::cerr << "Unable to open " << name << std::endl;
    std::exit(1);
  }
}

}  // namespace

void OpenOrDie(const std::string& name, std::ifstream& in) { OpenOrExit(name, in, std::ios::in); }

void OpenOrDie(const std::string& name, std::ofstream& out) {
  // With trunc an existing file starts out empty, so none of its old text remains beyond what is
  // written.
  OpenOrExit(name, out, std::ios::out | std::ios::trunc);
}
