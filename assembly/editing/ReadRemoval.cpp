// Taking reads out of a contig: one by name, or a list of names in one pass.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AceFile.h"
#include "BatchRemoval.h"
#include "ReadArrays.h"
#include "SaturatedInt.h"

namespace {

void ReportNotInIndex(const std::string& name) {
  std::cerr << "Can't remove " << name << " Not in index." << std::endl;
}

// The read that the contig's own read-name index gives for `name`, or -1
// after the message that says why there is none.
long long IndexedRead(const Contig& contig, const std::string& name) {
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

// What every removal ends with once the arrays have lost `count` reads.
void AfterRemoval(Contig& contig, int count) {
  contig.mBaseSegments.clear();
  contig.RebuildTemplateInfo();
  contig.mNumReads = SaturatedInt(std::int64_t{contig.mNumReads} - count);
}

// Reads of each listed name that are still in the contig, in read order: after
// a removal the rebuilt index gives the last of them, so each later removal of
// that name takes the last one left.
using ReadsOfName = std::unordered_map<std::string_view, std::vector<std::size_t>>;

ReadsOfName RemainingReads(const Contig& contig, const std::vector<std::string>& names,
                           std::size_t firstName, const std::vector<bool>& erased) {
  ReadsOfName reads;
  for (std::size_t n = firstName; n < names.size(); ++n) reads.try_emplace(names[n]);
  for (std::size_t j = 0; j < contig.mReads.size(); ++j) {
    if (erased[j]) continue;
    const auto found = reads.find(contig.mReads[j].mName);
    if (found != reads.end()) found->second.push_back(j);
  }
  return reads;
}

}  // namespace

void Contig::RemoveRead(std::string readName) {
  const long long read = IndexedRead(*this, readName);
  if (read < 0) return;
  readarrays::EraseRead(*this, static_cast<std::size_t>(read));
  AfterRemoval(*this, 1);
}

namespace editing {

void RemoveReadsInOrder(Contig& contig, const std::vector<std::string>& names) {
  std::vector<bool> erased(contig.mReads.size(), false);
  // Until the first removal the contig's own index answers, stale or not.
  std::size_t next = 0;
  int removed = 0;
  while (next < names.size() && removed == 0) {
    const long long read = IndexedRead(contig, names[next++]);
    if (read < 0) continue;
    erased[static_cast<std::size_t>(read)] = true;
    removed = 1;
  }
  if (removed == 0) return;

  // From then on the index is the rebuilt one: the last remaining read of a name.
  ReadsOfName remaining = RemainingReads(contig, names, next, erased);
  for (; next < names.size(); ++next) {
    std::vector<std::size_t>& reads = remaining[names[next]];
    if (reads.empty()) {
      ReportNotInIndex(names[next]);
      continue;
    }
    erased[reads.back()] = true;
    reads.pop_back();
    ++removed;
  }
  readarrays::EraseReads(contig, erased);
  AfterRemoval(contig, removed);
}

}  // namespace editing
