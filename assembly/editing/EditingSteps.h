// Editing operations that other editing operations run as steps. Each public
// member runs its body under the shared guard (RunGuarded); a step runs the
// body alone, so that an operation ended in one of its steps (out of memory)
// ends as a whole and is reported once, under the name the caller called.
#pragma once

#include <vector>

#include "AceFile.h"

namespace editing {

// AlignStartShift.cpp: Contig::FixupAlignStarts.
void ShiftAlignStarts(Contig& contig, int newMin, int& minStart, int& maxStart);

// PadTailTrim.cpp: Contig::TrimPadTail.
void TrimPadTail(Contig& contig);

// ContigSplitting.cpp: Contig::SplitContig. A split ended on the way leaves
// every read in the contig or in the piece it had reached. A split refused
// (a piece longer than the contig holds, or pieces that are the contig or
// one another) says so under `operation`, changes nothing and gives false.
bool SplitContig(Contig& contig, int a, int b, Contig& middle, Contig& right,
                 const char* operation);

// SplitPointAdjustment.cpp: AceFile::AdjustSplitPoints.
void AdjustSplitPoints(AceFile& assembly, int k, int left, int middle, int right,
                       std::vector<int>& starts, std::vector<int>& ends,
                       std::vector<int>& regionContigs);

}  // namespace editing
