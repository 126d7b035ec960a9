// The character that one read shows at one consensus column, as the
// alignment viewer draws it.
#include <cstdint>

#include "AceFile.h"
#include "BaseKinds.h"
#include "ReadOffsets.h"

using namespace readplacement;
using basekinds::IsMasked;

// '#' no such read, '@' beyond the consensus, '.' off the read; inside the
// read's quality trim the stored base, outside it '%' for a masked base and
// '-' for any other.
char Contig::GetAlignedCharacter(int read, int column) const {
  if (read < 0 || read >= ReadsWithPlacement(*this)) return '#';
  if (column >= size()) return '@';
  const Sequence& bases = mReads[read];
  const std::int64_t k = OffsetAt(*this, read, column);
  if (k < 0 || k >= static_cast<std::int64_t>(bases.size())) return '.';
  const char base = bases[static_cast<std::size_t>(k)];
  const OffsetRange trimmed = TrimmedOffsets(*this, read);
  if (k >= trimmed.first && k < trimmed.last) return base;
  return IsMasked(base) ? '%' : '-';
}
