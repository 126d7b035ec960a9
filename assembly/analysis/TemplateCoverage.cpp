// Per-column template arrays: properly oriented pairs spanning a column, wrongly
// oriented pairs spanning it, and the unsequenced middle of proper pairs. The
// records' 1-based align starts serve directly as column keys.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AnalysisSteps.h"
#include "ReadOffsets.h"
#include "SaturatedInt.h"

using namespace readplacement;

namespace {

bool IsProperPair(const TemplateInfo& t) { return t.mPaired && t.mProperPair; }
bool IsBadPair(const TemplateInfo& t) { return t.mPaired && !t.mProperPair; }

// A negative key counts at column 0.
int ColumnKey(std::int64_t key) { return std::max(SaturatedInt(key), 0); }

template <class Qualifies, class StartKey, class EndKey>
void CountStartsAndEnds(const std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                        Int2IntMap& ends, Qualifies qualifies, StartKey startKey, EndKey endKey) {
  for (const TemplateInfo& t : templates) {
    if (!qualifies(t)) continue;
    ++starts[ColumnKey(startKey(t))];
    ++ends[ColumnKey(endKey(t))];
  }
}

std::int64_t Read1Start(const TemplateInfo& t) { return t.mRead1Start; }
std::int64_t Read2End(const TemplateInfo& t) {
  return static_cast<std::int64_t>(t.mRead2Start) + t.mRead2Length;
}

// V[p] = counts starting at or before p minus counts ending before p; keys at
// or beyond the last column never count.
void Sweep(const Int2IntMap& starts, const Int2IntMap& ends, std::vector<int>& out) {
  const std::size_t columns = out.size();
  std::vector<std::int64_t> delta(columns + 1, 0);
  for (const auto& [key, count] : starts)
    if (static_cast<std::size_t>(key) < columns) delta[static_cast<std::size_t>(key)] += count;
  for (const auto& [key, count] : ends)
    if (static_cast<std::size_t>(key) < columns) delta[static_cast<std::size_t>(key) + 1] -= count;
  std::int64_t run = 0;
  for (std::size_t p = 0; p < columns; ++p) {
    run += delta[p];
    out[p] = SaturatedInt(run);
  }
}

// The start and end keys of the qualifying records.
void ProperStartsAndEnds(const std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                         Int2IntMap& ends) {
  CountStartsAndEnds(templates, starts, ends, IsProperPair, Read1Start, Read2End);
}

void BadStartsAndEnds(const std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                      Int2IntMap& ends) {
  CountStartsAndEnds(templates, starts, ends, IsBadPair, Read1Start, Read2End);
}

void SpanStartsAndEnds(const std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                       Int2IntMap& ends) {
  CountStartsAndEnds(
      templates, starts, ends, IsProperPair,
      [](const TemplateInfo& t) {
        return static_cast<std::int64_t>(t.mRead1Start) + t.mRead1Length;
      },
      [](const TemplateInfo& t) { return static_cast<std::int64_t>(t.mRead2Start) - 1; });
}

using StartEndBuilder = void (*)(const std::vector<TemplateInfo>&, Int2IntMap&, Int2IntMap&);

// Refills `records` from the template maps and sweeps the keys that `build`
// gives them over every column into `out`.
void FillTemplateArray(Contig& contig, std::vector<TemplateInfo>& records, StartEndBuilder build,
                       std::vector<int>& out) {
  out.assign(static_cast<std::size_t>(contig.size()), 0);
  analysis::GetTemplateInfo(contig, records);
  Int2IntMap starts;
  Int2IntMap ends;
  build(records, starts, ends);
  Sweep(starts, ends, out);
}

// A member that counts keys into the caller's maps; abandoned, it leaves
// them empty.
void GuardedStartsAndEnds(const char* operation, StartEndBuilder build,
                          const std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                          Int2IntMap& ends) {
  if (!RunGuarded(operation, [&] { build(templates, starts, ends); })) {
    starts.clear();
    ends.clear();
  }
}

}  // namespace

void Contig::BuildTemplateStartEnd(std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                                   Int2IntMap& ends) {
  GuardedStartsAndEnds("BuildTemplateStartEnd", ProperStartsAndEnds, templates, starts, ends);
}

void Contig::BuildBadTemplateStartEnd(std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                                      Int2IntMap& ends) {
  GuardedStartsAndEnds("BuildBadTemplateStartEnd", BadStartsAndEnds, templates, starts, ends);
}

void Contig::BuildTemplateSpanStartEnd(std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                                       Int2IntMap& ends) {
  GuardedStartsAndEnds("BuildTemplateSpanStartEnd", SpanStartsAndEnds, templates, starts, ends);
}

void analysis::GetTemplateCoverage(Contig& contig, std::vector<int>& coverage) {
  if (contig.size() == 0) return;  // callers rely on an empty contig leaving the vector as it was
  std::vector<TemplateInfo> templates;
  FillTemplateArray(contig, templates, ProperStartsAndEnds, coverage);
}

void analysis::GetBadTemplateCoverage(Contig& contig, std::vector<int>& coverage) {
  FillTemplateArray(contig, contig.mTemplateInfo, BadStartsAndEnds, coverage);
}

void analysis::GetTemplateSpan(Contig& contig, std::vector<int>& span) {
  FillTemplateArray(contig, contig.mTemplateInfo, SpanStartsAndEnds, span);
}

bool analysis::TemplateCoverIsZero(Contig& contig) {
  std::vector<int> coverage;
  GetTemplateCoverage(contig, coverage);
  return std::none_of(coverage.begin(), coverage.end(), [](int depth) { return depth > 0; });
}

void Contig::GetTemplateCoverage(std::vector<int>& coverage) {
  if (!RunGuarded("GetTemplateCoverage", [&] { analysis::GetTemplateCoverage(*this, coverage); }))
    coverage.clear();
}

void Contig::GetBadTemplateCoverage(std::vector<int>& coverage) {
  if (!RunGuarded("GetBadTemplateCoverage",
                  [&] { analysis::GetBadTemplateCoverage(*this, coverage); })) {
    coverage.clear();
    mTemplateInfo.clear();
  }
}

void Contig::GetTemplateSpan(std::vector<int>& span) {
  if (!RunGuarded("GetTemplateSpan", [&] { analysis::GetTemplateSpan(*this, span); })) {
    span.clear();
    mTemplateInfo.clear();
  }
}

bool Contig::TemplateCoverIsZero() {
  return RunGuardedOr("TemplateCoverIsZero", false,
                      [this] { return analysis::TemplateCoverIsZero(*this); });
}
