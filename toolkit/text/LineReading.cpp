// The shared line buffer and the line reader built on it.
#include <cstring>

#include "CLibraryAdditions.h"
#include "LineEnds.h"

char readbuf[kReadBufferSize] = {};

void ReadLineIntoBuffer(std::istream& is) {
  // The stream does not always write the terminator when its sentry fails,
  // so start from the empty text.
  readbuf[0] = '\0';
  is.getline(readbuf, kReadBufferSize, '\n');
  // The line feed was taken when the stream neither ended nor failed; the
  // characters stored are then one fewer than those taken. (A NUL among them
  // ends the line's text earlier, and the CR with it.)
  if (is.eof() || is.fail()) return;
  const std::streamsize stored = is.gcount() - 1;
  if (stored > 0 && readbuf[stored - 1] == '\r') readbuf[stored - 1] = '\0';
}

bool GetLine(std::istream& is, std::string& line) {
  ReadLineIntoBuffer(is);
  // Up to the first NUL. Resizing within the capacity and copying is
  // cheaper than a general assign, and this runs for every line.
  const std::size_t length = std::strlen(readbuf);
  line.resize(length);
  std::memcpy(line.data(), readbuf, length);
  return !is.fail();
}
