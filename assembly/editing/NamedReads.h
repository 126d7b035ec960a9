// Reads that a caller names: which read the read-name index gives for a name.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "AceFile.h"

namespace editing {

// The read that the contig's read-name index gives for `name`, when that
// entry names a read of that name. A missing entry gives none, and so does a
// stale one: an index past the reads, or a read of another name.
std::optional<std::size_t> IndexedRead(const Contig& contig, const std::string& name);

}  // namespace editing
