// How the ACE fuzzers take their input: an ACE file, and from the first line
// that begins with '>' on, the per-read quality file of that assembly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "AceFile.h"
#include "ScratchFiles.h"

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
  testsupport::ScratchFile mAce{".ace"};
  testsupport::ScratchFile mQuality{".qual"};
  std::string mMissing = mQuality.path() + ".missing";
  bool mHasQuality = false;
};

// The input written to its files and read whole into `assembly` by
// ReadAll(ace, qual), with read trims at quality 1 and a large-contig length
// chosen by the input's size (some contigs large, some not), then the
// statistics. The files stay until the next input.
inline const AceInputFiles& ReadWholeInput(AceFile& assembly, const std::uint8_t* data,
                                           std::size_t size) {
  static AceInputFiles files;
  files.Write(data, size);
  assembly.mReadTrimQuality = 1;
  assembly.mMinContigLength = static_cast<int>(size % 64);
  assembly.ReadAll(files.AcePath(), files.QualityPath());
  assembly.ComputeAllContigStats();
  return files;
}
