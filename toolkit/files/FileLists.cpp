// File-of-filenames lists: one file name per line.
#include <iostream>

#include "CLibraryAdditions.h"
#include "FileUtils.h"
#include "ParseUtils.h"

void ReadFOF(const std::string& fofName, std::vector<std::string>& names) {
  std::ifstream in(fofName);
  if (!in) {
    std::cout << "ERROR: Could not open " << fofName << std::endl;
    return;
  }
  std::string line;
  bool more = true;
  while (more) {
    // An over-long line or a read error ends the list like its end does.
    more = GetLine(in, line) && !in.eof();
    StripWhiteSpace(line);
    if (!line.empty()) names.push_back(line);
  }
}

void ReadFOF(const char* fofName, std::vector<std::string>& names) {
  ReadFOF(std::string(fofName ? fofName : ""), names);
}

void WriteFOF(const std::string& fofName, const std::vector<std::string>& names) {
  std::ofstream out(fofName);
  for (const std::string& name : names) out << name << std::endl;
}
