// One TemplateInfo record per template of a contig, built from the template
// maps that the DS text filled; a template of three or more reads is reduced
// to its best outward-facing pair.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AnalysisSteps.h"
#include "ParseUtils.h"
#include "ReadArrays.h"
#include "ReadOffsets.h"
#include "ReadingSteps.h"
#include "SaturatedInt.h"

using namespace readplacement;

namespace {

// Reads that have a name, a length, an align start and a 'U'/'C' flag.
int ReadsWithTemplateFields(const Contig& contig) {
  return readarrays::ReadsWithEntries(contig, readarrays::kPlacement);
}

int ReadLength(const Contig& contig, int read) {
  return SaturatedInt(static_cast<std::int64_t>(contig.mReads[read].size()));
}

// Read indexes of `name` into `reads`, in the order of its equal range;
// entries that name no current read are left out. The caller's vector is
// reused from template to template, so this allocates nothing once it has
// grown.
void ReadsOfTemplate(const Contig& contig, const std::string& name, std::vector<int>& reads) {
  const int usable = ReadsWithTemplateFields(contig);
  reads.clear();
  const auto [first, last] = contig.mTemplateReads.equal_range(name);
  for (auto it = first; it != last; ++it)
    if (it->second >= 0 && it->second < usable) reads.push_back(it->second);
}

// The number after "INSERT_SIZE:" in the DS text, 0 without the key. The scan
// starts directly behind the colon, so "INSERT_SIZE:2500" reads as 2500, as
// the template name is read directly behind "TEMPLATE:".
int InsertSize(const std::string& description) {
  static const std::string kKey = "INSERT_SIZE:";
  const std::size_t key = description.find(kKey);
  if (key == std::string::npos) return 0;
  int pos = static_cast<int>(key + kKey.size());
  return NextInt(description, pos);
}

// The read fields of a record, for read 1 or read 2.
struct ReadFields {
  std::string& name;
  std::string& direction;
  char& complement;
  int& length;
  int& start;
};

// A read without a recorded direction is entered as "fwd" (0).
void FillReadFields(Contig& contig, int read, ReadFields fields) {
  fields.name = contig.mReads[read].mName;
  fields.direction = contig.mReadDirection[read] == 0 ? "fwd" : "rev";
  fields.complement = contig.mComplement[read];
  fields.length = ReadLength(contig, read);
  fields.start = contig.mAlignStart[read];
}

// The record of one template from its one read or its chosen pair; read 1 is
// the read with the smaller align start, the first on equal starts.
TemplateInfo MakeRecord(Contig& contig, const std::string& name, const std::vector<int>& reads) {
  TemplateInfo record;
  record.mName = name;
  record.mInsertSize = InsertSize(contig.mReads[reads[0]].mDescription);
  int read1 = reads[0];
  int read2 = reads.size() == 2 ? reads[1] : -1;
  if (read2 >= 0 && contig.mAlignStart[read1] > contig.mAlignStart[read2]) std::swap(read1, read2);
  FillReadFields(contig, read1,
                 {record.mRead1Name, record.mRead1Direction, record.mRead1Complement,
                  record.mRead1Length, record.mRead1Start});
  if (read2 >= 0) {
    FillReadFields(contig, read2,
                   {record.mRead2Name, record.mRead2Direction, record.mRead2Complement,
                    record.mRead2Length, record.mRead2Start});
    record.mPaired = true;
    // From read 1's first character to read 2's last.
    record.mSpan = SaturatedInt(static_cast<std::int64_t>(record.mRead2Start) - record.mRead1Start +
                                static_cast<std::int64_t>(contig.mReads[read2].size()));
    record.mProperPair = record.mRead1Complement == 'U' && record.mRead2Complement == 'C';
  } else {
    record.mSpan = record.mRead1Length;
  }
  return record;
}

// Pairs a 'U' read with the 'C' read that starts furthest right of its end;
// the U read with the widest such gap wins, the first among equals. The gap
// grows with the C read's start whatever the U read, so every U read has the
// same best partner, the first C read with the largest start, and one pass
// over each list gives the pair that comparing every U with every C gives.
void ChoosePair(const Contig& contig, std::vector<int>& reads, int& gap) {
  const int usable = ReadsWithTemplateFields(contig);
  std::vector<int> uncomplemented;
  int partner = -1;
  for (const int r : reads) {
    if (r < 0 || r >= usable) continue;
    if (contig.mComplement[r] == 'U') {
      uncomplemented.push_back(r);
    } else if (partner < 0 || contig.mAlignStart[r] > contig.mAlignStart[partner]) {
      partner = r;
    }
  }
  reads.clear();
  gap = 0;
  if (partner < 0) return;
  constexpr std::int64_t kNoGap = -9999;
  std::int64_t bestGap = kNoGap;
  for (const int u : uncomplemented) {
    const std::int64_t end = static_cast<std::int64_t>(contig.mAlignStart[u]) +
                             static_cast<std::int64_t>(contig.mReads[u].size());
    const std::int64_t g = static_cast<std::int64_t>(contig.mAlignStart[partner]) - 1 - end;
    if (g > bestGap) {
      bestGap = g;
      reads = {u, partner};
    }
  }
  if (!reads.empty()) gap = SaturatedInt(bestGap);
}

}  // namespace

void analysis::GetTemplateInfo(Contig& contig, std::vector<TemplateInfo>& templates) {
  templates.clear();
  if (contig.mTemplateReads.empty()) return;
  std::vector<std::string> names;
  contig.mTemplateReads.GetKeys(names);
  std::vector<int> reads;
  for (const std::string& name : names) {
    ReadsOfTemplate(contig, name, reads);
    if (reads.empty()) continue;
    if (reads.size() > 2) {
      int gap = 0;
      ChoosePair(contig, reads, gap);
      if (reads.size() != 2) {
        std::cout << "ERROR: After ChooseBestTemplatePair, there are not 2 reads." << std::endl;
        continue;
      }
    }
    templates.push_back(MakeRecord(contig, name, reads));
  }
}

void Contig::GetTemplateInfo(std::vector<TemplateInfo>& templates) {
  if (!RunGuarded("GetTemplateInfo", [&] { analysis::GetTemplateInfo(*this, templates); }))
    templates.clear();
}

void Contig::ChooseBestTemplatePair(std::vector<int>& reads, int& gap) {
  if (!RunGuarded("ChooseBestTemplatePair", [&] { ChoosePair(*this, reads, gap); })) {
    reads.clear();
    gap = 0;
  }
}

namespace {

// The index and template maps of the reads that `kept` accepts, each under
// the index it has among them.
template <class Kept>
void RebuildMapsOf(Contig& contig, Kept kept) {
  contig.mReadIdxMap.clear();
  int index = 0;
  for (std::size_t i = 0; i < contig.mReads.size(); ++i)
    if (kept(i)) contig.mReadIdxMap[contig.mReads[i].mName] = index++;
  contig.mTemplateReads.clear();
  contig.mReadTemplate.clear();
  contig.mReadDirection.clear();
  index = 0;
  for (std::size_t i = 0; i < contig.mReads.size(); ++i)
    if (kept(i)) acereading::RecordTemplateInfo(contig, contig.mReads[i], index++);
}

}  // namespace

void analysis::RebuildTemplateInfo(Contig& contig) {
  RebuildMapsOf(contig, [](std::size_t) { return true; });
}

void analysis::RebuildTemplateInfo(Contig& contig, const std::vector<bool>& skipped) {
  RebuildMapsOf(contig, [&skipped](std::size_t i) { return i >= skipped.size() || !skipped[i]; });
}

// Maps rebuilt part-way could name the wrong reads; empty ones name none.
void Contig::RebuildTemplateInfo() {
  if (!RunGuarded("RebuildTemplateInfo", [this] { analysis::RebuildTemplateInfo(*this); })) {
    mReadIdxMap.clear();
    mTemplateReads.clear();
    mReadTemplate.clear();
    mReadDirection.clear();
  }
}
