// An ACE file streamed through the exports as the Java application drives
// them. When the input holds a line that begins with '>', everything from
// that line on is the per-read quality file of the assembly; otherwise the
// quality file is missing and the reads get placeholder values.
#include <cstddef>
#include <cstdint>

#include "AceInput.h"
#include "FakeJni.h"
#include "JavaRoad.h"
#include "OutputCapture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const testsupport::QuietStandardStreams quiet;  // for the whole run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static AceInputFiles files;
  static testsupport::FakeJni jni;
  files.Write(data, size);
  RunJavaRoad(jni, files.AcePath(), files.QualityPath());
  return 0;
}
