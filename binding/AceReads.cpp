// The read characters that lie under a consensus column.
#include <string>

#include "VRX.h"

char Ace::GetAlignedCharacter(int c, int read, int column) const {
  return IsContig(c) ? ContigAt(c).GetAlignedCharacter(read, column) : '#';
}

std::string Ace::GetAlignedCharacters(int c, int from, int to, int column) const {
  return IsContig(c) ? ContigAt(c).GetAlignedCharacters(from, to, column) : std::string();
}
