// HasGoodMateInContig for every read of a contig at the cost of one pass over
// the cached template records, instead of one pass per read.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "AceFile.h"

namespace editing {

// The answers of Contig::HasGoodMateInContig as the contig stands when this
// is built: the first cached record of a read's template decides. Holds views
// into the contig's records and maps; rebuild it after changing them.
class GoodMates {
 public:
  explicit GoodMates(const Contig& contig) : mContig(contig) {
    for (const TemplateInfo& record : contig.mTemplateInfo)
      mGood.try_emplace(record.mName, record.mPaired && record.mProperPair);
  }

  bool HasGoodMate(const std::string& readName) const {
    const auto templ = mContig.mReadTemplate.find(readName);
    if (templ == mContig.mReadTemplate.end()) return false;
    const auto record = mGood.find(templ->second);
    return record != mGood.end() && record->second;
  }

 private:
  const Contig& mContig;
  std::unordered_map<std::string_view, bool> mGood;
};

}  // namespace editing
