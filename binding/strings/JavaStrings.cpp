/*
 * Converts bytes to and from Java's modified UTF-8. ToModifiedUtf8 encodes each byte on its own,
 * by its sign-extended Java char. ToStandardUtf8 and ToReadableUtf8 both decode in two passes:
 * Utf16Units turns bytes into UTF-16 units, Characters joins surrogate pairs, and AppendUtf8
 * writes each character as standard UTF-8. The two differ only on kUnconvertible: the first gives
 * up on the whole string, the second writes U+FFFD in its place.
 */
#include "JavaStrings.h"

#include <cstdint>
#include <vector>

namespace {

// A marker above every Unicode code point, so no decoded character is ever taken for it.
constexpr std::uint32_t kUnconvertible = 0xFFFFFFFFu;
constexpr std::uint32_t kReplacement = 0xFFFDu;

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The UTF-16 units that the modified UTF-8 bytes encode, in its one-, two-
// and three-byte forms; a NUL, an over-long form or a broken sequence gives
// kUnconvertible for its bytes.
std::vector<std::uint32_t> Utf16Units(std::string_view bytes) {
  std::vector<std::uint32_t> units;
  const auto at = [&bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  // Bounds-checked, so a sequence cut off at the end of the bytes falls to the last branch.
  const auto continues = [&](std::size_t i) { return i < bytes.size() && (at(i) & 0xC0) == 0x80; };
  for (std::size_t i = 0; i < bytes.size();) {
    const std::uint8_t lead = at(i);
    if (lead < 0x80) {
      units.push_back(lead == 0 ? kUnconvertible : lead);
      i += 1;
    } else if ((lead & 0xE0) == 0xC0 && continues(i + 1)) {
      const std::uint32_t unit = (lead & 0x1Fu) << 6 | (at(i + 1) & 0x3Fu);
      // A two-byte form below 0x80 is over-long; C0 80 decodes to 0, the NUL, and is refused the
      // same way.
      units.push_back(unit < 0x80 ? kUnconvertible : unit);  // C0 80 is NUL
      i += 2;
    } else if ((lead & 0xF0) == 0xE0 && continues(i + 1) && continues(i + 2)) {
      const std::uint32_t unit =
          (lead & 0x0Fu) << 12 | (at(i + 1) & 0x3Fu) << 6 | (at(i + 2) & 0x3Fu);
      units.push_back(unit < 0x800 ? kUnconvertible : unit);
      i += 3;
    } else {
      // A stray continuation byte or a four-byte lead costs one unit, and decoding resumes at the
      // next byte.
      units.push_back(kUnconvertible);
      i += 1;
    }
  }
  return units;
}

// The characters of the units: a high surrogate followed by a low one is one
// character; a surrogate without its partner is kUnconvertible.
std::vector<std::uint32_t> Characters(const std::vector<std::uint32_t>& units) {
  std::vector<std::uint32_t> characters;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t unit = units[i];
    if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      // For example D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      characters.push_back(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kUnconvertible : unit);
    }
  }
  return characters;
}

void AppendUtf8(std::uint32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Going through signed char sign-extends: byte 0x80 becomes 0xFF80, and byte 0x7F stays 0x7F.
jchar ToJavaChar(char c) { return static_cast<jchar>(static_cast<signed char>(c)); }

std::string ToModifiedUtf8(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    const jchar code = ToJavaChar(c);
    if (code == 0) {
      encoded += '\xC0';
      encoded += '\x80';
    } else if (code < 0x80) {
      encoded += c;
    } else {
      // For example byte 0xE9 is char 0xFFE9, written as EF BF A9, which NewStringUTF reads back
      // as that char.
      encoded += static_cast<char>(0xE0 | (code >> 12));
      encoded += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      encoded += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return encoded;
}

std::optional<std::string> ToStandardUtf8(std::string_view modified) {
  std::string standard;
  standard.reserve(modified.size());
  for (const std::uint32_t c : Characters(Utf16Units(modified))) {
    // One bad character makes the whole result empty, so a partly converted name never reaches a
    // file open.
    if (c == kUnconvertible) return std::nullopt;
    AppendUtf8(c, standard);
  }
  return standard;
}

std::string ToReadableUtf8(std::string_view modified) {
  std::string readable;
  for (const std::uint32_t c : Characters(Utf16Units(modified)))
    AppendUtf8(c == kUnconvertible ? kReplacement : c, readable);
  return readable;
}
