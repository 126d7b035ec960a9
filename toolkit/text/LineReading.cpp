// The shared line buffer and the line reader built on it.
#include <cstring>

#include "CLibraryAdditions.h"

char readbuf[kReadBufferSize] = {};

bool GetLine(std::istream& is, std::string& line) {
  // The stream does not always write the terminator when its sentry fails,
  // so start from the empty text.
  readbuf[0] = '\0';
  is.getline(readbuf, kReadBufferSize, '\n');
  // Up to the first NUL. Resizing within the capacity and copying is
  // cheaper than a general assign, and this runs for every line.
  const std::size_t length = std::strlen(readbuf);
  line.resize(length);
  std::memcpy(line.data(), readbuf, length);
  return !is.fail();
}
