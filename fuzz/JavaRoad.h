// The Java application's road through the exports, for the fuzzers: open,
// batches to the end, read qualities, then every Compute and every element
// of every Get for each contig, with indexes just outside each range too.
#pragma once

#include <string>

#include "FakeJni.h"

// Caps that keep one fuzz input fast; inputs are small, so they rarely bite.
struct RoadLimits {
  bool contigsAfterEachBatch = true;     // also drive contigs before qualities exist
  bool qualitiesAfterEachBatch = false;  // load qualities after every batch as well
  int maxContigs = 4096;                 // contigs driven (an AS line may announce millions)
  int maxColumns = 2048;                 // Get elements fetched per array
  int maxReadsForCharacters = 16;        // reads asked for single aligned characters
  int characterColumnStride = 5;         // ... at every so many columns, and the edges
};

// Runs the whole road on the ACE file at acePath, attaching the quality file
// at qualityPath (a missing file is allowed: reads then get placeholder
// values). Returns a checksum of everything fetched.
unsigned long RunJavaRoad(testsupport::FakeJni& jni, const std::string& acePath,
                          const std::string& qualityPath, const RoadLimits& limits = {});
