/*
 * Defines the helpers that choose contigs of an assembly and write them as one ACE text, the AS
 * line counting contigs and reads ahead of their blocks.
 */
#include "AceText.h"

#include <algorithm>
#include <cstddef>

namespace testsupport {

// mNextContig is held to 0..size(), so a value past the announced slots counts only the contigs
// that exist.
int ParsedContigs(const AceFile& ace) { return std::clamp(ace.mNextContig, 0, ace.size()); }

std::vector<Contig*> FirstContigs(AceFile& ace, int count) {
  std::vector<Contig*> contigs;
  // A count above the size takes every contig; zero or a negative count takes none.
  for (int c = 0; c < std::min(count, ace.size()); ++c) contigs.push_back(&ace[c]);
  return contigs;
}

void WriteAssembly(std::ostream& os, const std::vector<Contig*>& contigs) {
  std::size_t reads = 0;
  for (const Contig* contig : contigs) reads += contig->mReads.size();
  os << "AS " << contigs.size() << " " << reads << "\n";
  for (Contig* contig : contigs) contig->WriteAce(os);
}

}  // namespace testsupport
