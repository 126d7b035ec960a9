// Read counts, sizes and names of the contigs held so far.
#include "VRX.h"

int Ace::GetNumReads(int c) const {
  return IsContig(c) ? static_cast<int>(ContigAt(c).mReads.size()) : -1;
}

int Ace::GetContigSize(int c) const { return IsContig(c) ? ContigAt(c).size() : -1; }

std::optional<std::string_view> Ace::GetContigName(int c) const {
  if (!IsContig(c)) return std::nullopt;
  return std::string_view(ContigAt(c).mName);
}
