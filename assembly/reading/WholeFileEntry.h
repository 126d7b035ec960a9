// The whole-file entries never throw: an exception inside one (running out
// of memory in a huge file, say) ends it with one line on standard error,
// and the assembly, holding what was done until then, is marked
// inconsistent.
#pragma once

#include "AbandonedOperation.h"
#include "AceFile.h"

template <typename Entry>
void RunWholeFileEntry(AceFile& ace, const char* name, Entry&& entry) noexcept {
  if (!RunGuarded(name, entry)) ace.mConsistent = false;
}
