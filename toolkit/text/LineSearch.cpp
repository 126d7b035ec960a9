// Reading a stream line by line until a line holds a key.
#include "CLibraryAdditions.h"
#include "ParseUtils.h"

namespace {

// Reads lines until one passes `test`, the input ends or a read fails; the
// last line read is tested in every case, and its result is returned.
template <typename Test>
bool ReadUntil(std::istream& is, std::string& line, Test test) {
  while (true) {
    const bool readOk = GetLine(is, line);
    const bool passed = test(line);
    if (passed || !readOk || is.eof()) return passed;
  }
}

}  // namespace

bool GetNextLineContaining(std::istream& is, const std::string& key, std::string& line) {
  return ReadUntil(is, line, [&key](const std::string& l) { return Contains(l, key); });
}

bool GetNextLineContaining(std::istream& is, const char* key, std::string& line) {
  return ReadUntil(is, line, [key](const std::string& l) { return Contains(l, key); });
}

bool GetNextLineContaining(std::istream& is, const char* key1, const char* key2,
                           std::string& line) {
  return ReadUntil(is, line, [key1, key2](const std::string& l) {
    return Contains(l, key1) || Contains(l, key2);
  });
}

bool GetNextLineContaining(std::istream& is, const std::vector<std::string>& keys,
                           std::string& line, int& keyIndex) {
  return ReadUntil(is, line, [&keys, &keyIndex](const std::string& l) {
    int first = -1;
    int last = -1;
    keyIndex = FindNextOf(keys, l, 0, first, last);
    return first != -1;
  });
}
