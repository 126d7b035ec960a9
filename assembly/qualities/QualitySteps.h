// The read-name index, quality-record and read-trim operations as steps of a
// larger operation (the whole-file readers, the JNI object's quality loading,
// the multi-region split): they throw when memory runs out, so that the
// caller's own guard abandons the operation as a whole and reports it once,
// under its own name. The public members of AceFile run the same steps under
// their own guard. Contigs first..end-1 are clipped to the contigs held.
#pragma once

#include "AceFile.h"

namespace qualities {

// ReadIndex.cpp: AceFile::BuildReadHash and AceFile::AddToReadHash.
void BuildReadHash(AceFile& ace);
void AddToReadHash(AceFile& ace, int first, int end);

// ReadQualities.cpp: the quality records of contigs first..end-1.
void SizeReadQualities(AceFile& ace, int first, int end);
void AddReadsQuality(AceFile& ace, SequenceQualityVector& quals);
void CopyBQToQuality(AceFile& ace, int first, int end);
void AddFakeQualityValues(AceFile& ace, int first, int end);

// Trims.cpp: the read trims of contigs first..end-1.
void CalculateReadTrims(AceFile& ace, int threshold, int first, int end);

}  // namespace qualities
