// An ACE file streamed through the exports as the Java application drives
// them. When the input holds a line that begins with '>', everything from
// that line on is the per-read quality file of the assembly; otherwise the
// quality file is missing and the reads get placeholder values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FakeJni.h"
#include "JavaRoad.h"
#include "ScratchFile.h"

namespace {

std::size_t QualityStart(std::string_view input) {
  if (!input.empty() && input.front() == '>') return 0;
  const std::size_t header = input.find("\n>");
  return header == std::string_view::npos ? input.size() : header + 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceStandardStreams();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchFile ace(".ace");
  static const ScratchFile quality(".qual");
  static const std::string missingQuality = quality.path() + ".missing";
  static FakeJni jni;

  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = QualityStart(input);
  ace.Write(data, split);
  const bool hasQuality = split < size;
  if (hasQuality) quality.Write(data + split, size - split);
  RunJavaRoad(jni, ace.path(), hasQuality ? quality.path() : missingQuality);
  return 0;
}
