// Whether a read's mate lies in the same contig.
#include <iostream>

#include "AceFile.h"

bool Contig::HasMateInContig(std::string readName) {
  const auto entry = mReadTemplate.find(readName);
  if (entry == mReadTemplate.end()) {
    std::cerr << readName << " does not have a template recorded in this contig." << std::endl;
    return false;
  }
  return mTemplateReads.count(entry->second) >= 2;
}

// Answers from the cached records of the last template-span or bad-template
// computation, without refreshing them.
bool Contig::HasGoodMateInContig(std::string readName) {
  const auto entry = mReadTemplate.find(readName);
  if (entry == mReadTemplate.end()) return false;
  for (const TemplateInfo& t : mTemplateInfo)
    if (t.mName == entry->second) return t.mPaired && t.mProperPair;
  return false;
}
