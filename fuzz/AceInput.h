// How the ACE fuzzers take their input: an ACE file, and from the first line
// that begins with '>' on, the per-read quality file of that assembly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ScratchFile.h"

// Where the quality file begins: the size of the input when it holds none.
inline std::size_t QualityStart(std::string_view input) {
  if (!input.empty() && input.front() == '>') return 0;
  const std::size_t header = input.find("\n>");
  return header == std::string_view::npos ? input.size() : header + 1;
}

// The two files one input is written to, rewritten with each input.
class AceInputFiles {
 public:
  // Writes the ACE part and the quality part of the input. Every input is
  // taken: an AS line announcing more contigs than its file can hold is
  // refused by the readers before any slot is built.
  void Write(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = QualityStart(input);
    mAce.Write(data, split);
    mHasQuality = split < size;
    if (mHasQuality) mQuality.Write(data + split, size - split);
  }

  const std::string& AcePath() const { return mAce.path(); }
  // The quality file, or a name that does not exist when the input held none.
  const std::string& QualityPath() const { return mHasQuality ? mQuality.path() : mMissing; }

 private:
  ScratchFile mAce{".ace"};
  ScratchFile mQuality{".qual"};
  std::string mMissing = mQuality.path() + ".missing";
  bool mHasQuality = false;
};
