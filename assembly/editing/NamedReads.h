// Reads that a caller names: which read the read-name index gives for a
// name, and a warning when a name is carried by more than one read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "AceFile.h"

namespace editing {

// The read that the contig's read-name index gives for `name`, when that
// entry names a read of that name. A missing entry gives none, and so does a
// stale one: an index past the reads, or a read of another name.
std::optional<std::size_t> IndexedRead(const Contig& contig, const std::string& name);

// The warning line, on standard error, for a name that `carriers` reads of
// the contig carry: a name alone cannot say which of them is meant.
void WarnAmbiguousName(const Contig& contig, const std::string& name, std::size_t carriers);

// WarnAmbiguousName for each name of `names`, each name once, that more than
// one read of the contig carries.
void WarnAmbiguousNames(const Contig& contig, const std::vector<std::string>& names);

}  // namespace editing
