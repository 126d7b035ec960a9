// ACE text whose first contig outgrows a small allocation limit while it is
// read (a 256 kB consensus), followed by a small contig.
#pragma once

#include <string>

namespace testsupport {

inline std::string OversizedContigAce() {
  std::string text = "AS 2 1\n\nCO big 262144 1 1 U\n";
  for (int i = 0; i < 4096; ++i) text += std::string(64, 'A') + "\n";
  text += "\nBQ\n\nAF r1 U 1\nBS 1 4 r1\n\nRD r1 4 0 0\nACGT\n\nQA 1 4 1 4\nDS x\n\n";
  text += "CO small 4 0 0 U\nACGT\n\n";
  return text;
}

}  // namespace testsupport
