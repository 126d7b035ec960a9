// Line source and number <-> text conversions of the toolkit.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

// text/LineReading.cpp: the shared line buffer and the line reader.

// Capacity of the shared line buffer, terminating NUL included: a line read
// into it holds at most kReadBufferSize - 1 characters.
constexpr std::size_t kReadBufferSize = 300000;

// The process-wide line buffer. Every line reader hands the stream its full
// size and LF as the delimiter; it holds the last line read, NUL-terminated.
// One buffer for the whole process: line reading is not reentrant.
extern char readbuf[kReadBufferSize];

// Reads one LF-terminated line of `is` through `readbuf` into `line`; a CR
// right before the LF belongs to the line end and does not count against
// the line's length.
// True unless the read failed (end of input with nothing read, a line longer
// than kReadBufferSize - 1 characters, a stream with any state bit already
// set). End of input after a last line without LF is no failure. `line` is
// always replaced, with the empty text when nothing was read.
bool GetLine(std::istream& is, std::string& line);

// text/NumberFormatting.cpp: conversions between numbers and text.

// "%d" of `n`.
std::string itoa(int n);
std::string itostring(int n);

// "%f" of `x` widened to double (six decimals).
std::string ftoa(float x);
std::string ftostring(float x);

// `x` widened to double and formatted with a printf format holding one
// floating-point conversion; the text is cut to 65,535 characters, and is
// empty when the format gives none.
std::string ftoa(float x, std::string format);

// Decimal value of the leading number of `s` (leading white space skipped,
// optional sign); 0 when there is none; clamped to the int range.
int atoi(const std::string& s);

// printf-style formatting into `out`, bounded by `size` characters including
// the terminator (so at most size - 1 characters of text). A size below 1,
// a null format or a failed formatting clears `out`.
void sprintf(int size, std::string& out, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
