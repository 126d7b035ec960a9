// Random contigs for tests that compare two ways of editing: reads with
// repeated names, templates of one to three reads, per-read arrays of every
// length and a read-name index that may be stale.
#pragma once

#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "OutputCapture.h"
#include "ReadArrays.h"

namespace testsupport {

struct RandomContigShape {
  int columns = 200;
  int reads = 30;
  int names = 25;  // distinct read names drawn from: fewer than reads repeats some
  bool laggingArrays = true;
  bool staleIndex = true;
};

inline std::string RandomBases(std::mt19937& random, int length) {
  static const char kBases[] = "ACGTacgt*N";
  std::string bases;
  for (int k = 0; k < length; ++k) bases.push_back(kBases[random() % 10]);
  return bases;
}

inline Contig RandomContig(std::mt19937& random, const RandomContigShape& shape) {
  Contig contig;
  contig.ConcatenateString(RandomBases(random, shape.columns));
  contig.mName = "R" + std::to_string(random() % 1000);
  for (int c = 0; c < shape.columns; ++c) contig.mConsensusQuality.push_back(random() % 60);
  for (int r = 0; r < shape.reads; ++r) {
    Sequence read;
    read.ConcatenateString(RandomBases(random, 1 + static_cast<int>(random() % 40)));
    read.mName = "read" + std::to_string(random() % static_cast<unsigned>(shape.names));
    const unsigned kind = random() % 4;
    if (kind != 0) {
      read.mDescription = "CHEM: term TEMPLATE: t" + std::to_string(random() % 8) +
                          (kind == 2 ? " DIRECTION: rev" : " DIRECTION: fwd");
    }
    const int start = static_cast<int>(random() % (shape.columns + 40)) - 20;
    readarrays::ReadEntries entries(std::move(read), start, random() % 2 ? 'U' : 'C');
    SequenceQuality quality;
    for (std::size_t k = 0; k < entries.read.size(); ++k) quality.push_back(random() % 60);
    entries.quality = std::move(quality);
    entries.trim = readarrays::ReadTrim{0, static_cast<int>(entries.read.size()) - 1};
    entries.qaLine = "QA " + std::to_string(r);
    readarrays::AppendRead(contig, std::move(entries));
  }
  contig.RebuildTemplateInfo();
  contig.mNumReads = shape.reads;
  contig.mNumPaddedBases = shape.columns;
  contig.mBaseSegments.push_back(BaseSegment{1, shape.columns, "read0"});
  contig.mNumBaseSeqs = 1;
  std::vector<TemplateInfo> records;
  {
    // Templates of three reads that no pair fits are reported; not of interest here.
    StreamCapture out(std::cout);
    contig.GetTemplateInfo(records);
  }
  contig.mTemplateInfo = records;

  if (shape.laggingArrays) {
    const auto cut = [&random](std::size_t size) { return random() % (size + 1); };
    readarrays::Resize(contig, readarrays::kReadQuality, cut(contig.mReadQuality.size()));
    readarrays::Resize(contig, readarrays::kQALines, cut(contig.mQALines.size()));
    readarrays::Resize(contig, readarrays::kTrims, cut(contig.mReadTrimStart.size()));
  }
  if (shape.staleIndex) {
    for (int n = 0; n < 3; ++n) {
      const std::string name = "read" + std::to_string(random() % shape.names);
      switch (random() % 3) {
        case 0:
          contig.mReadIdxMap.erase(name);
          break;
        case 1:
          contig.mReadIdxMap[name] = static_cast<int>(random() % (shape.reads + 5)) - 2;
          break;
        default:
          break;
      }
    }
  }
  return contig;
}

// `count` names drawn from the contig's name pool, some not in the contig.
inline std::vector<std::string> RandomReadNames(std::mt19937& random,
                                                const RandomContigShape& shape, int count) {
  std::vector<std::string> names;
  for (int n = 0; n < count; ++n)
    names.push_back("read" + std::to_string(random() % static_cast<unsigned>(shape.names + 3)));
  return names;
}

}  // namespace testsupport
