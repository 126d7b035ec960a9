// Operations that must not throw (the JNI exports, the whole-file readers,
// the editing, consensus, statistics and output operations) end early on an
// exception, running out of memory above all, and say so.
#pragma once

#include <utility>

// Inside a handler: one line on standard error naming `operation` and what
// ended it, so that an abandoned operation never passes for an ordinary
// result such as the end of a file. Writes nothing more if even that fails.
void ReportAbandoned(const char* operation) noexcept;

// Runs `body`; an exception it ends with is reported as abandoning
// `operation` and goes no further. True when `body` ran to its end.
template <typename Body>
bool RunGuarded(const char* operation, Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    ReportAbandoned(operation);
    return false;
  }
}

// RunGuarded for a body with a result: its result, or `failed` when it was
// abandoned.
template <typename Result, typename Body>
Result RunGuardedOr(const char* operation, Result failed, Body&& body) noexcept {
  Result result = std::move(failed);
  RunGuarded(operation, [&] { result = body(); });
  return result;
}
