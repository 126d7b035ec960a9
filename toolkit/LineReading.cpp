// The shared line buffer and the line reader built on it.
#include "CLibraryAdditions.h"

char readbuf[kReadBufferSize] = {};

bool GetLine(std::istream& is, std::string& line) {
  // The stream does not always write the terminator when its sentry fails,
  // so start from the empty text.
  readbuf[0] = '\0';
  is.getline(readbuf, kReadBufferSize, '\n');
  line.assign(readbuf);  // up to the first NUL
  return !is.fail();
}
