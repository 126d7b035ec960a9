// Putting a text in front of every contig name.
#include <string>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"

namespace {

// Every new name is made before the first is set: an assembly out of memory
// keeps all its old names rather than a mix.
void Prefix(AceFile& assembly, const std::string& prefix) {
  std::vector<std::string> names;
  names.reserve(assembly.std::vector<Contig>::size());
  for (const Contig& contig : assembly) names.push_back(prefix + contig.mName);
  for (std::size_t c = 0; c < names.size(); ++c) assembly[static_cast<int>(c)].mName.swap(names[c]);
}

}  // namespace

void AceFile::PrefixContigs(const std::string& prefix) {
  RunGuarded("PrefixContigs", [&] { Prefix(*this, prefix); });
}
