// The readers never throw: an exception inside one (running out of memory in
// a huge file, say) ends it with one line on standard error, and the
// assembly, holding what was read until then, is marked inconsistent.
#pragma once

#include <istream>
#include <string>

#include "AbandonedOperation.h"
#include "AceFile.h"

// Runs the reader `body` as the operation `name`; false when it was abandoned.
template <typename Body>
bool RunReader(AceFile& ace, const char* name, Body&& body) noexcept {
  if (RunGuarded(name, body)) return true;
  ace.mConsistent = false;
  return false;
}

// A record parser: abandoned, it returns an empty line, as at the end of the
// input, and leaves `line` empty too.
template <typename Parser>
std::string RunParser(AceFile& ace, const char* name, Parser parse, std::istream& is,
                      std::string& line, int contig) noexcept {
  std::string stopped;
  if (!RunReader(ace, name, [&] { stopped = parse(ace, is, line, contig); })) line.clear();
  return stopped;
}
