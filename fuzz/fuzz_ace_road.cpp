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

// The reader builds every contig that the AS line announces before reading
// any (some 600 bytes each), so a short input announcing millions spends the
// run's time and memory on empty contigs. Such inputs are passed over; any
// number on the first line counts.
bool AnnouncesHugeAssembly(std::string_view input) {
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
  if (AnnouncesHugeAssembly(input)) return 0;
  const std::size_t split = QualityStart(input);
  ace.Write(data, split);
  const bool hasQuality = split < size;
  if (hasQuality) quality.Write(data + split, size - split);
  RunJavaRoad(jni, ace.path(), hasQuality ? quality.path() : missingQuality);
  return 0;
}
