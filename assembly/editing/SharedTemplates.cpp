// Contigs and template records related through the templates they share.
#include <iterator>
#include <string>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AnalysisSteps.h"
#include "ContigIndexes.h"
#include "HashedContainers.h"
#include "ParseUtils.h"

namespace {

// Refills the contig's template cache and returns the names of its records.
StringSet RefreshTemplateNames(Contig& contig) {
  analysis::GetTemplateInfo(contig, contig.mTemplateInfo);
  StringSet names;
  for (const TemplateInfo& record : contig.mTemplateInfo) names.insert(record.mName);
  return names;
}

// Every cache is refilled, also where no template is shared; the contigs come
// out in the set's order, ascending while there are fewer than 193 of them.
void FindSharingContigs(AceFile& assembly, int c, std::vector<int>& out) {
  if (!editing::CheckContigIndex(assembly, c, "GetContigsSharingTemplates")) return;
  const StringSet names = RefreshTemplateNames(assembly[c]);
  for (int i = 0; i < assembly.size(); ++i)
    if (i != c) analysis::GetTemplateInfo(assembly[i], assembly[i].mTemplateInfo);
  IntSet sharing;
  for (int i = 0; i < assembly.size(); ++i) {
    if (i == c) continue;
    for (const TemplateInfo& record : assembly[i].mTemplateInfo)
      if (names.count(record.mName) > 0) sharing.insert(i);
  }
  out.insert(out.end(), sharing.begin(), sharing.end());
}

// The records are matched by substring: one whose name holds several common
// names (T1 and T10 in T10) is appended once per name. They are gathered
// apart first (out may be one of the two caches) and then moved over, so
// that out gains all of them or none.
void FindRecordsBetween(Contig& a, Contig& b, std::vector<TemplateInfo>& out) {
  const StringSet namesA = RefreshTemplateNames(a);
  const StringSet namesB = RefreshTemplateNames(b);
  StringSet common;
  for (const std::string& name : namesA)
    if (namesB.count(name) > 0) common.insert(name);
  std::vector<TemplateInfo> found;
  for (const std::string& name : common)
    for (const TemplateInfo& record : a.mTemplateInfo)
      if (Contains(record.mName, name)) found.push_back(record);
  out.reserve(out.size() + found.size());
  out.insert(out.end(), std::make_move_iterator(found.begin()),
             std::make_move_iterator(found.end()));
}

}  // namespace

void AceFile::GetContigsSharingTemplates(int c, std::vector<int>& out) {
  RunGuarded("GetContigsSharingTemplates", [&] { FindSharingContigs(*this, c, out); });
}

void AceFile::FindTemplatesBetween(Contig& a, Contig& b, std::vector<TemplateInfo>& out) {
  RunGuarded("FindTemplatesBetween", [&] { FindRecordsBetween(a, b, out); });
}

void AceFile::FindTemplatesBetween(int i, int j, std::vector<TemplateInfo>& out) {
  RunGuarded("FindTemplatesBetween", [&] {
    if (!editing::IsContigIndex(*this, i) || !editing::IsContigIndex(*this, j)) return;
    FindRecordsBetween((*this)[i], (*this)[j], out);
  });
}
