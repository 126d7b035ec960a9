// The shared line buffer and the line reader built on it.
#include <cstring>

#include "CLibraryAdditions.h"
#include "LineEnds.h"

char readbuf[kReadBufferSize] = {};

namespace {

// The stream stopped after filling the buffer, before a character that is
// neither a line feed nor the end: the line is longer than the buffer holds,
// unless that character is the CR of a CR LF line end, which the line's
// length does not count. Takes that line end, or leaves the stream failed as
// the full buffer left it, the character after the stored ones unread.
void TakeCrLfAfterFullBuffer(std::istream& is) {
  is.clear();
  if (is.peek() == '\r') {
    is.ignore();
    if (is.peek() == '\n') {
      is.ignore();
      return;
    }
    if (is.bad()) return;  // a read error stays one
    // The CR is an ordinary character of the line. A buffer that cannot
    // give it back keeps it taken; the stream is failed either way.
    is.rdbuf()->sungetc();
  }
  if (!is.bad()) is.clear(std::ios::failbit);
}

}  // namespace

void ReadLineIntoBuffer(std::istream& is) {
  // The stream does not always write the terminator when its sentry fails,
  // so start from the empty text.
  readbuf[0] = '\0';
  is.getline(readbuf, kReadBufferSize, '\n');
  if (is.eof()) return;
  if (is.fail()) {
    // A full buffer: every character read was stored. (A stream failed
    // before the call reads none.)
    if (!is.bad() && is.gcount() == static_cast<std::streamsize>(kReadBufferSize - 1))
      TakeCrLfAfterFullBuffer(is);
    return;
  }
  // The line feed was taken; the characters stored are one fewer than those
  // taken. (A NUL among them ends the line's text earlier, and the CR with
  // it.)
  const std::streamsize stored = is.gcount() - 1;
  if (stored > 0 && readbuf[stored - 1] == '\r') readbuf[stored - 1] = '\0';
}

void ReadFirstLineIntoBuffer(std::istream& is) {
  ReadLineIntoBuffer(is);
  constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
  constexpr std::size_t kMarkLength = sizeof kByteOrderMark - 1;
  if (std::strncmp(readbuf, kByteOrderMark, kMarkLength) != 0) return;
  const std::size_t rest = std::strlen(readbuf + kMarkLength);
  std::memmove(readbuf, readbuf + kMarkLength, rest + 1);  // with the NUL
}

namespace {

// The line readbuf holds, up to its first NUL, into `line`; false when the
// read that filled it failed.
bool CopyBufferedLine(const std::istream& is, std::string& line) {
  // Resizing within the capacity and copying is cheaper than a general
  // assign, and this runs for every line.
  const std::size_t length = std::strlen(readbuf);
  line.resize(length);
  std::memcpy(line.data(), readbuf, length);
  return !is.fail();
}

}  // namespace

bool GetLine(std::istream& is, std::string& line) {
  ReadLineIntoBuffer(is);
  return CopyBufferedLine(is, line);
}

bool GetFirstLine(std::istream& is, std::string& line) {
  ReadFirstLineIntoBuffer(is);
  return CopyBufferedLine(is, line);
}
