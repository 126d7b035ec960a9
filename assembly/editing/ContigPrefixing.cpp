// Putting a text in front of every contig name.
#include <string>

#include "AceFile.h"

void AceFile::PrefixContigs(const std::string& prefix) {
  for (Contig& contig : *this) contig.mName.insert(0, prefix);
}
