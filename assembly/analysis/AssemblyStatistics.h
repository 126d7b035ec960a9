// The assembly statistics as a step of a larger operation (a whole-file read,
// a multi-region split): it throws when memory runs out, storing no figure,
// so that the caller's own guard abandons the operation as a whole.
// AceFile::ComputeAllContigStats runs the same step under its own guard.
#pragma once

#include "AceFile.h"

namespace assemblystatistics {

void ComputeAll(AceFile& ace);

}  // namespace assemblystatistics
