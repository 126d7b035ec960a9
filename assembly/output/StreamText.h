// Text gathered in memory and handed to a stream in large pieces: the
// writers cost one stream call per piece instead of one per item, and flush
// once, when their operation ends.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

class StreamText {
 public:
  explicit StreamText(std::ostream& os) : mStream(os) { mText.reserve(kPiece + kPiece / 8); }
  StreamText(const StreamText&) = delete;
  StreamText& operator=(const StreamText&) = delete;

  StreamText& operator<<(std::string_view text) {
    mText.append(text);
    return Spill();
  }
  StreamText& operator<<(char c) {
    mText.push_back(c);
    return Spill();
  }
  // Integers in decimal, as "%d" writes them.
  template <class T, class = std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char>>>
  StreamText& operator<<(T value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    mText.append(digits, result.ptr);
    return Spill();
  }

  // `count` copies of `c`.
  StreamText& Repeat(char c, std::size_t count) {
    while (count > 0) {
      const std::size_t n = std::min(count, kPiece);
      mText.append(n, c);
      count -= n;
      Spill();
    }
    return *this;
  }

  // The stream takes what it is given: once it has failed, nothing more
  // would reach it.
  bool Good() const { return mStream.good(); }

  // `count` characters in lines of `width` (the last may be shorter), each
  // ended by a line feed; no characters give one line feed.
  void Lines(const char* text, std::size_t count, std::size_t width) {
    if (count == 0) mText.push_back('\n');
    for (std::size_t at = 0; at < count; at += width) {
      const std::size_t n = count - at < width ? count - at : width;
      mText.append(text + at, n);
      mText.push_back('\n');
      Spill();
    }
    Spill();
  }

  // Writes what is left and flushes the stream.
  void Finish() {
    Write();
    mStream.flush();
  }

 private:
  static constexpr std::size_t kPiece = std::size_t{1} << 20;

  StreamText& Spill() {
    if (mText.size() >= kPiece) Write();
    return *this;
  }
  void Write() {
    mStream.write(mText.data(), static_cast<std::streamsize>(mText.size()));
    mText.clear();
  }

  std::ostream& mStream;
  std::string mText;
};
