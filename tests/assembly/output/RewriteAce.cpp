// Loads an ACE file through the streaming reader and writes it back with
// WriteAce after an AS line, for comparing the two files with another
// reader's parse.
//
//   RewriteAce IN OUT
#include <fstream>
#include <iostream>

#include "AceFile.h"
#include "AceText.h"
#include "HandMadeContig.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " IN.ace OUT.ace\n";
    return 2;
  }
  AceFile ace;
  testsupport::LoadAce(ace, argv[1]);
  std::ofstream out(argv[2], std::ios::binary);
  testsupport::WriteAssembly(out, testsupport::FirstContigs(ace, testsupport::ParsedContigs(ace)));
  out.close();
  return out ? 0 : 1;
}
