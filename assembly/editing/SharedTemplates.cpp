// Contigs and template records related through the templates they share.
#include <string>
#include <vector>

#include "AceFile.h"
#include "ContigIndexes.h"
#include "HashedContainers.h"
#include "ParseUtils.h"

namespace {

// Refills the contig's template cache and returns the names of its records.
StringSet RefreshTemplateNames(Contig& contig) {
  contig.GetTemplateInfo(contig.mTemplateInfo);
  StringSet names;
  for (const TemplateInfo& record : contig.mTemplateInfo) names.insert(record.mName);
  return names;
}

}  // namespace

// Every cache is refilled, also where no template is shared; the contigs come
// out in the set's order, ascending while there are fewer than 193 of them.
void AceFile::GetContigsSharingTemplates(int c, std::vector<int>& out) {
  if (!editing::CheckContigIndex(*this, c, "GetContigsSharingTemplates")) return;
  const StringSet names = RefreshTemplateNames((*this)[c]);
  for (int i = 0; i < size(); ++i)
    if (i != c) (*this)[i].GetTemplateInfo((*this)[i].mTemplateInfo);
  IntSet sharing;
  for (int i = 0; i < size(); ++i) {
    if (i == c) continue;
    for (const TemplateInfo& record : (*this)[i].mTemplateInfo)
      if (names.count(record.mName) > 0) sharing.insert(i);
  }
  out.insert(out.end(), sharing.begin(), sharing.end());
}

// The records are matched by substring: one whose name holds several common
// names (T1 and T10 in T10) is appended once per name.
void AceFile::FindTemplatesBetween(Contig& a, Contig& b, std::vector<TemplateInfo>& out) {
  const StringSet namesA = RefreshTemplateNames(a);
  const StringSet namesB = RefreshTemplateNames(b);
  StringSet common;
  for (const std::string& name : namesA)
    if (namesB.count(name) > 0) common.insert(name);
  // Gathered apart first: out may be one of the two caches.
  std::vector<TemplateInfo> found;
  for (const std::string& name : common)
    for (const TemplateInfo& record : a.mTemplateInfo)
      if (Contains(record.mName, name)) found.push_back(record);
  out.insert(out.end(), found.begin(), found.end());
}

void AceFile::FindTemplatesBetween(int i, int j, std::vector<TemplateInfo>& out) {
  if (!editing::IsContigIndex(*this, i) || !editing::IsContigIndex(*this, j)) return;
  FindTemplatesBetween((*this)[i], (*this)[j], out);
}
