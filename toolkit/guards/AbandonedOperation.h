// Operations that must not throw (the JNI exports, the whole-file readers)
// end early on an exception, running out of memory above all, and say so.
#pragma once

// Inside a handler: one line on standard error naming `operation` and what
// ended it, so that an abandoned operation never passes for an ordinary
// result such as the end of a file. Writes nothing more if even that fails.
void ReportAbandoned(const char* operation) noexcept;
