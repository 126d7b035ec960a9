// Conversions between numbers and text.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>  // sprintf's formatting array

#include "CLibraryAdditions.h"

namespace {

// Longest text a caller-formatted conversion may return.
constexpr int kMaxFormattedLength = 65535;

}  // namespace

std::string itoa(int n) {
  char buffer[16];  // "-2147483648" is 11 characters
  std::snprintf(buffer, sizeof buffer, "%d", n);
  return buffer;
}

std::string itostring(int n) { return itoa(n); }

std::string ftoa(float x) {
  char buffer[64];  // the largest float in "%f" is 47 characters
  std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(x));
  return buffer;
}

std::string ftostring(float x) { return ftoa(x); }

std::string ftoa(float x, std::string format) {
  const double value = x;
  const int needed = std::snprintf(nullptr, 0, format.c_str(), value);
  if (needed <= 0) return std::string();
  // Format straight into the result, cut to the longest text allowed.
  const std::size_t length = static_cast<std::size_t>(std::min(needed, kMaxFormattedLength));
  std::string text(length + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), value);
  text.resize(std::char_traits<char>::length(text.c_str()));  // up to the first NUL
  return text;
}

int atoi(const std::string& s) {
  const long value = std::strtol(s.c_str(), nullptr, 10);
  // long is wider than int here: clamp to the int range explicitly.
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void sprintf(int size, std::string& out, const char* format, ...) {
  out.clear();
  if (size < 1 || format == nullptr) return;
  try {
    std::vector<char> buffer(static_cast<std::size_t>(size), '\0');
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (written >= 0) out.assign(buffer.data());
  } catch (...) {
    // Allocation failure: report it as empty output rather than throw
    // through callers that cannot handle exceptions.
    out.clear();
  }
}
