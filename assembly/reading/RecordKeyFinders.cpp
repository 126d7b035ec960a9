// Record-key tests and searches of the ACE reader. A line is a record line of
// key K when the first occurrence of K anywhere in it is followed by
// whitespace or ends the line.
#include <iostream>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AsciiClasses.h"
#include "CLibraryAdditions.h"
#include "SectionKeys.h"

namespace {

bool IsKeyEnd(const std::string& line, std::size_t end) {
  if (end == line.size()) return true;
  return ascii::IsWhiteSpace(line[end]);
}

// Reads lines until one holds `key` anywhere (true), or the input ends or
// fails, or a line that begins a later section is read (both false). A line
// read together with the end of the input is still searched.
bool ReadUntilKey(std::istream& is, const std::string& key, std::string& line,
                  const std::vector<std::string>& laterKeys) {
  while (true) {
    const bool read = GetLine(is, line);
    if (BeginsLaterSection(line, key, laterKeys)) return false;
    if (line.find(key) != std::string::npos) return true;
    if (!read || !is.good()) return false;
  }
}

}  // namespace

bool ContainsWSPadded(const std::string& line, const std::string& key) {
  const std::size_t p = line.find(key);
  return p != std::string::npos && IsKeyEnd(line, p + key.size());
}

bool BeginsLaterSection(const std::string& line, const std::string& key,
                        const std::vector<std::string>& laterKeys) {
  const std::size_t keyAt = line.find(key);  // npos when absent
  for (const std::string& later : laterKeys) {
    if (line.find(later) < keyAt && ContainsWSPadded(line, later)) return true;
  }
  return false;
}

// Abandoned, the searches find nothing and leave `line` empty, as at the end
// of the input.
bool FindToken(std::istream& is, const std::string& key, std::string& line) {
  bool found = false;
  const bool done = RunGuarded("FindToken", [&] {
    found = line.find(key) != std::string::npos || ReadUntilKey(is, key, line, {});
  });
  if (!done) line.clear();
  return found;
}

bool FindSectionKey(std::istream& is, const std::string& key, std::string& line,
                    const std::vector<std::string>& laterKeys) {
  if (BeginsLaterSection(line, key, laterKeys)) return false;
  if (line.find(key) != std::string::npos) return true;
  if (!ReadUntilKey(is, key, line, laterKeys)) return false;
  const std::size_t p = line.find(key);
  if (IsKeyEnd(line, p + key.size())) return true;
  std::cerr << "Find Token How did we get here? " << '\n'
            << "feature=" << key << "idx=" << p << " linesize=" << line.size()
            << " templine=" << line << std::endl;
  return false;
}

bool FindTokenPlusWS(std::istream& is, const std::string& key, std::string& line) {
  bool found = false;
  if (!RunGuarded("FindTokenPlusWS", [&] { found = FindSectionKey(is, key, line, {}); }))
    line.clear();
  return found;
}
