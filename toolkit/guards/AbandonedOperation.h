// Operations that must not throw (the JNI exports, the whole-file readers,
// the editing, consensus, statistics and output operations) end early on an
// exception, running out of memory above all, and say so.
#pragma once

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
