// How the ACE fuzzers take their input: an ACE file, and from the first line
// that begins with '>' on, the per-read quality file of that assembly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ScratchFile.h"

// The readers build every contig that the AS line announces before reading
// any (some 600 bytes each), so a short input announcing millions spends the
// run's time and memory on empty contigs. Such inputs are passed over; any
// number on the first line counts.
inline bool AnnouncesHugeAssembly(std::string_view input) {
  constexpr long long kMaxAnnounced = 10000;
  long long number = 0;
  for (const char c : input.substr(0, input.find('\n'))) {
    if (c < '0' || c > '9') {
      number = 0;
      continue;
    }
    number = number * 10 + (c - '0');
    if (number > kMaxAnnounced) return true;
  }
  return false;
}

// Where the quality file begins: the size of the input when it holds none.
inline std::size_t QualityStart(std::string_view input) {
  if (!input.empty() && input.front() == '>') return 0;
  const std::size_t header = input.find("\n>");
  return header == std::string_view::npos ? input.size() : header + 1;
}

// The two files one input is written to, rewritten with each input.
class AceInputFiles {
 public:
  // Writes the ACE part and the quality part of the input; false, writing
  // nothing, for an input that is passed over.
  bool Write(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (AnnouncesHugeAssembly(input)) return false;
    const std::size_t split = QualityStart(input);
    mAce.Write(data, split);
    mHasQuality = split < size;
    if (mHasQuality) mQuality.Write(data + split, size - split);
    return true;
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
