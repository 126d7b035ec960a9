// An ACE file read whole, with its quality file when the input holds one:
// ReadAll(ace, qual), the statistics on what it loaded, then Read(path) into
// the same AceFile, which runs its own chain and the statistics again.
#include <cstddef>
#include <cstdint>

#include "AceFile.h"
#include "AceInput.h"
#include "OutputCapture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const testsupport::QuietStandardStreams quiet;  // for the whole run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AceFile assembly;
  const AceInputFiles& files = ReadWholeInput(assembly, data, size);
  assembly.Read(files.AcePath());
  return 0;
}
