// One TemplateInfo record per template of a contig, built from the template
// maps that the DS text filled; a template of three or more reads is reduced
// to its best outward-facing pair.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "ParseUtils.h"
#include "ReadPlacement.h"

using namespace readplacement;

namespace {

// Reads that have a name, a length, an align start and a 'U'/'C' flag.
int ReadsWithTemplateFields(const Contig& contig) {
  return UsableReads({contig.mReads.size(), contig.mAlignStart.size(), contig.mComplement.size()});
}

int ReadLength(const Contig& contig, int read) {
  return SaturatedInt(static_cast<std::int64_t>(contig.mReads[read].size()));
}

// Read indexes of `name`, in the order of its equal range; entries that name
// no current read are left out.
std::vector<int> ReadsOfTemplate(const Contig& contig, const std::string& name) {
  const int usable = ReadsWithTemplateFields(contig);
  std::vector<int> reads;
  const auto [first, last] = contig.mTemplateReads.equal_range(name);
  for (auto it = first; it != last; ++it)
    if (it->second >= 0 && it->second < usable) reads.push_back(it->second);
  return reads;
}

// The number after "INSERT_SIZE:" in the DS text, scanned from one character
// past the key; 0 without the key.
int InsertSize(const std::string& description) {
  const std::size_t key = description.find("INSERT_SIZE:");
  if (key == std::string::npos) return 0;
  int pos = static_cast<int>(std::min<std::size_t>(key + 13, description.size()));
  return NextInt(description, pos);
}

}  // namespace

void Contig::GetTemplateInfo(std::vector<TemplateInfo>& templates) {
  templates.clear();
  if (mTemplateReads.empty()) return;
  std::vector<std::string> names;
  mTemplateReads.GetKeys(names);
  for (const std::string& name : names) {
    std::vector<int> reads = ReadsOfTemplate(*this, name);
    if (reads.empty()) continue;
    if (reads.size() > 2) {
      int gap = 0;
      ChooseBestTemplatePair(reads, gap);
      if (reads.size() != 2) {
        std::cout << "ERROR: After ChooseBestTemplatePair, there are not 2 reads." << std::endl;
        continue;
      }
    }
    TemplateInfo record;
    record.mName = name;
    record.mInsertSize = InsertSize(mReads[reads[0]].mDescription);
    int read1 = reads[0];
    if (reads.size() == 2) {
      int read2 = reads[1];
      if (mAlignStart[read1] > mAlignStart[read2]) std::swap(read1, read2);
      record.mPaired = true;
      record.mSpan = SaturatedInt(static_cast<std::int64_t>(mAlignStart[read2]) - mAlignStart[read1] +
                                  static_cast<std::int64_t>(mReads[read2].size()));
      record.mRead2Name = mReads[read2].mName;
      record.mRead2Direction = mReadDirection[read2] == 0 ? "fwd" : "rev";
      record.mRead2Complement = mComplement[read2];
      record.mRead2Length = ReadLength(*this, read2);
      record.mRead2Start = mAlignStart[read2];
    } else {
      record.mSpan = ReadLength(*this, read1);
    }
    record.mRead1Name = mReads[read1].mName;
    record.mRead1Direction = mReadDirection[read1] == 0 ? "fwd" : "rev";
    record.mRead1Complement = mComplement[read1];
    record.mRead1Length = ReadLength(*this, read1);
    record.mRead1Start = mAlignStart[read1];
    record.mProperPair = record.mPaired && record.mRead1Complement == 'U' && record.mRead2Complement == 'C';
    templates.push_back(record);
  }
}

// Pairs a 'U' read with the 'C' read that starts furthest right of its end;
// the U read with the widest such gap wins, the first among equals.
void Contig::ChooseBestTemplatePair(std::vector<int>& reads, int& gap) {
  const int usable = ReadsWithTemplateFields(*this);
  std::vector<int> uncomplemented;
  std::vector<int> complemented;
  for (const int r : reads) {
    if (r < 0 || r >= usable) continue;
    (mComplement[r] == 'U' ? uncomplemented : complemented).push_back(r);
  }
  reads.clear();
  gap = 0;
  constexpr std::int64_t kNoGap = -9999;
  std::int64_t bestGap = kNoGap;
  for (const int u : uncomplemented) {
    const std::int64_t end = static_cast<std::int64_t>(mAlignStart[u]) + static_cast<std::int64_t>(mReads[u].size());
    for (const int c : complemented) {
      const std::int64_t g = static_cast<std::int64_t>(mAlignStart[c]) - 1 - end;
      if (g > bestGap) {
        bestGap = g;
        reads = {u, c};
      }
    }
  }
  if (!reads.empty()) gap = SaturatedInt(bestGap);
}

void Contig::RebuildTemplateInfo() {
  mReadIdxMap.clear();
  for (std::size_t i = 0; i < mReads.size(); ++i) mReadIdxMap[mReads[i].mName] = static_cast<int>(i);
  mTemplateReads.clear();
  mReadTemplate.clear();
  mReadDirection.clear();
  for (std::size_t i = 0; i < mReads.size(); ++i) RecordTemplateInfo(static_cast<int>(i));
}
