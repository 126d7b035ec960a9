// Copying one read, with its per-read entries and its template, into another
// contig.
#include <cstddef>
#include <iostream>
#include <string>
#include <utility>

#include "AceFile.h"
#include "ReadArrays.h"

void Contig::CopyRead(Contig& destination, std::string readName) {
  const auto entry = mReadIdxMap.find(readName);
  if (entry == mReadIdxMap.end()) {
    std::cout << "Can't move " << readName << " Doesn't exist." << std::endl;
    return;
  }
  const int source = entry->second;
  // A stale index entry, or arrays that lack the read, give the fill values.
  readarrays::ReadEntries copied =
      source >= 0 ? readarrays::EntriesOf(*this, static_cast<std::size_t>(source))
                  : readarrays::EntriesOf(*this, mReads.size());
  const auto templ = mReadTemplate.find(readName);
  const bool hasTemplate = templ != mReadTemplate.end();
  const std::string templateName = hasTemplate ? templ->second : std::string();
  const auto direction = mReadDirection.find(source);
  const bool hasDirection = direction != mReadDirection.end();
  const int directionValue = hasDirection ? direction->second : 0;

  const std::size_t k = readarrays::AppendRead(destination, std::move(copied));
  const int read = static_cast<int>(k);
  destination.mReadIdxMap[readName] = read;
  destination.mBaseSegments.assign(1, BaseSegment{0, 0, readName});
  // A read without a template joins none: entering it under the empty name
  // would pair every such read with the others.
  if (hasTemplate) {
    destination.mReadTemplate[readName] = templateName;
    destination.mTemplateReads.insert(templateName, read);
  }
  // The direction goes along, so a reverse read of a moved template stays one.
  if (hasDirection) destination.mReadDirection[read] = directionValue;
  destination.mTrimStart = 0;
  destination.mTrimEnd = 0;
}
