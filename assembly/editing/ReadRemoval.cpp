// Taking reads out of a contig: one by name, or a list of names in one pass.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "BatchRemoval.h"
#include "NamedReads.h"
#include "ReadArrays.h"
#include "ReadMaps.h"
#include "SaturatedInt.h"

namespace {

void ReportNotInIndex(const std::string& name) {
  std::cerr << "Can't remove " << name << " Not in index." << std::endl;
}

// The read that the contig's own read-name index gives for `name`, or -1
// after the message that says why there is none.
long long IndexedForRemoval(const Contig& contig, const std::string& name) {
  const auto entry = contig.mReadIdxMap.find(name);
  if (entry == contig.mReadIdxMap.end()) {
    ReportNotInIndex(name);
    return -1;
  }
  const int read = entry->second;
  if (read < 0 || static_cast<std::size_t>(read) >= contig.mReads.size()) {
    std::cerr << "ERROR: Remove rIdx =" << read << " mReads.size=" << contig.mReads.size()
              << std::endl;
    return -1;
  }
  return read;
}

// The reads of each listed name that are not marked, in read order: once a
// removal rebuilt the index it gives the last of them.
using ReadsOfName = std::unordered_map<std::string_view, std::vector<std::size_t>>;

ReadsOfName RemainingReads(const Contig& contig, const std::vector<std::string>& names,
                           const std::vector<bool>& erased) {
  ReadsOfName reads;
  for (const std::string& name : names) reads.try_emplace(name);
  for (std::size_t j = 0; j < contig.mReads.size(); ++j) {
    if (erased[j]) continue;
    const auto found = reads.find(contig.mReads[j].mName);
    if (found != reads.end()) found->second.push_back(j);
  }
  return reads;
}

void Unlist(std::vector<std::size_t>& reads, std::size_t read) {
  for (auto it = reads.begin(); it != reads.end(); ++it) {
    if (*it != read) continue;
    reads.erase(it);
    return;
  }
}

}  // namespace

namespace editing {

std::size_t MarkRemovals(const Contig& contig, const std::vector<std::string>& names,
                         std::vector<bool>& erased, bool warnAmbiguous) {
  erased.resize(contig.mReads.size(), false);
  ReadsOfName remaining = RemainingReads(contig, names, erased);
  bool indexAnswers = true;
  for (const bool gone : erased) indexAnswers = indexAnswers && !gone;
  std::size_t marked = 0;
  for (const std::string& name : names) {
    std::vector<std::size_t>& reads = remaining[name];
    if (warnAmbiguous && reads.size() > 1) WarnAmbiguousName(contig, name, reads.size());
    if (indexAnswers) {
      // The contig's own index, stale or not: it may give a read of another name.
      const long long read = IndexedForRemoval(contig, name);
      if (read < 0) continue;
      const auto taken = static_cast<std::size_t>(read);
      erased[taken] = true;
      const auto other = remaining.find(contig.mReads[taken].mName);
      if (other != remaining.end()) Unlist(other->second, taken);
      indexAnswers = false;
    } else if (reads.empty()) {
      ReportNotInIndex(name);
      continue;
    } else {
      erased[reads.back()] = true;
      reads.pop_back();
    }
    ++marked;
  }
  return marked;
}

void EraseMarkedReads(Contig& contig, const std::vector<bool>& erased, std::size_t count) {
  readarrays::EraseReads(contig, erased);
  contig.mBaseSegments.clear();
  contig.mNumReads =
      SaturatedInt(std::int64_t{contig.mNumReads} - static_cast<std::int64_t>(count));
}

void RemoveMarkedReads(Contig& contig, const std::vector<bool>& erased, std::size_t count) {
  SavedReadMaps before(contig);
  try {
    analysis::RebuildTemplateInfo(contig, erased);
  } catch (...) {
    before.PutBack(contig);
    throw;
  }
  EraseMarkedReads(contig, erased, count);
}

void RemoveReadsInOrder(Contig& contig, const std::vector<std::string>& names) {
  std::vector<bool> erased;
  const std::size_t count = MarkRemovals(contig, names, erased, true);
  if (count == 0) return;
  RemoveMarkedReads(contig, erased, count);
}

}  // namespace editing

// Of several reads of the name, the one the index gives goes, after a warning.
void Contig::RemoveRead(std::string readName) {
  RunGuarded("RemoveRead", [&] { editing::RemoveReadsInOrder(*this, {readName}); });
}
