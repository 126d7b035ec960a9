// A generated contig for the per-column and editing benchmarks: the given
// number of columns at 50x depth, or with a given number of reads (reads of
// 500 characters with qualities, mate pairs about 3,000 columns apart, one
// pair in ten wrongly oriented, a pad every 97 columns, one read base in 50
// disagreeing with the consensus).
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "AceFile.h"
#include "ReadArrays.h"

namespace benchdata {

constexpr int kDepth = 50;
constexpr int kReadLength = 500;
constexpr int kInsert = 3000;

// `reads` reads (an even number; by default those of 50x depth) on `columns`
// columns.
inline Contig GenerateContig(int columns, int reads) {
  std::mt19937 random(12345);
  const std::string bases = "ACGT";
  Contig contig;
  for (int c = 0; c < columns; ++c) contig.push_back(c % 97 == 0 ? '*' : bases[random() % 4]);
  contig.mName = "Generated";

  const int pairs = reads / 2;
  std::uniform_int_distribution<int> start(-kReadLength / 2, columns - kInsert);
  auto addRead = [&](const std::string& name, int alignStart, char flag, const std::string& templ) {
    Sequence read;
    SequenceQuality quality;
    for (int k = 0; k < kReadLength; ++k) {
      const int column = alignStart - 1 + k;
      const bool agrees = column >= 0 && column < columns && random() % 50 != 0;
      read.push_back(agrees ? contig[static_cast<std::size_t>(column)] : bases[random() % 4]);
      quality.push_back(static_cast<int>(random() % 60));
    }
    read.mName = name;
    read.mDescription = "CHEM: term TEMPLATE: " + templ + " DIRECTION: fwd";
    readarrays::ReadEntries entries{std::move(read), alignStart, flag};
    entries.quality = std::move(quality);
    const std::size_t index = readarrays::AppendRead(contig, std::move(entries));
    contig.RecordTemplateInfo(static_cast<int>(index));
  };
  for (int p = 0; p < pairs; ++p) {
    const std::string templ = "tpl" + std::to_string(p);
    const int s = start(random);
    addRead((p % 3 == 0 ? "gnl|ti|" : "BAC") + std::to_string(2 * p), s, 'U', templ);
    addRead((p % 3 == 0 ? "gnl|ti|" : "BAC") + std::to_string(2 * p + 1), s + kInsert - kReadLength,
            p % 10 == 0 ? 'U' : 'C', templ);
  }
  return contig;
}

inline Contig GenerateContig(int columns) {
  return GenerateContig(
      columns, static_cast<int>(static_cast<std::int64_t>(columns) * kDepth / kReadLength));
}

// The contig of `columns` columns, generated once per process.
inline Contig& ContigOf(int columns) {
  static std::map<int, Contig> generated;
  auto it = generated.find(columns);
  if (it == generated.end()) it = generated.emplace(columns, GenerateContig(columns)).first;
  return it->second;
}

}  // namespace benchdata
