// The shared line buffer and the line reader built on it.
#include <cstring>

#include "CLibraryAdditions.h"
#include "LineEnds.h"

char readbuf[kReadBufferSize] = {};

std::size_t ReadLineIntoBuffer(std::istream& is) {
  // The stream does not always write the terminator when its sentry fails,
  // so start from the empty text.
  readbuf[0] = '\0';
  is.getline(readbuf, kReadBufferSize, '\n');
  std::size_t length = std::strlen(readbuf);
  // The line feed was taken when the stream neither ended nor failed; the
  // text stored is then one character shorter than what was taken, unless a
  // NUL cut it short before its end.
  const bool endedByLineFeed = !is.eof() && !is.fail();
  const bool whole = static_cast<std::streamsize>(length) + 1 == is.gcount();
  if (endedByLineFeed && whole && length > 0 && readbuf[length - 1] == '\r') {
    readbuf[--length] = '\0';
  }
  return length;
}

bool GetLine(std::istream& is, std::string& line) {
  // Resizing within the capacity and copying is cheaper than a general
  // assign, and this runs for every line.
  const std::size_t length = ReadLineIntoBuffer(is);
  line.resize(length);
  std::memcpy(line.data(), readbuf, length);
  return !is.fail();
}
