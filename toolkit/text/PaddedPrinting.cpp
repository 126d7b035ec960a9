// Printers that pad a number or a text with blanks to a column width.
#include <cstdio>

#include "PrintUtils.h"

namespace {

// Blanks needed to fill `width` columns after `length` characters (0 if none).
std::size_t PaddingFor(int width, std::size_t length) {
  if (width <= 0 || static_cast<std::size_t>(width) <= length) return 0;
  return static_cast<std::size_t>(width) - length;
}

void PrintRightAligned(std::ostream& os, int width, const char* text, std::size_t length) {
  os << std::string(PaddingFor(width, length), ' ');
  os.write(text, static_cast<std::streamsize>(length));
}

}  // namespace

void PrintSpacePaddedNum(std::ostream& os, int width, int value) {
  char text[16];
  const int length = std::snprintf(text, sizeof text, "%d", value);
  PrintRightAligned(os, width, text, static_cast<std::size_t>(length));
}

void PrintSpacePaddedFloat(std::ostream& os, int width, float value) {
  char text[64];  // the largest float prints 39 digits, a sign and ".000"
  const int length = std::snprintf(text, sizeof text, "%3.3f", static_cast<double>(value));
  PrintRightAligned(os, width, text, static_cast<std::size_t>(length));
}

void PrintSpacePaddedString(std::ostream& os, int width, const std::string& text) {
  os << text << std::string(PaddingFor(width, text.size()), ' ');
}
