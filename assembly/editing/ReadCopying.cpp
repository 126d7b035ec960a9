// Copying one read, with its per-read entries and its template, into another
// contig.
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "AceFile.h"
#include "NamedReads.h"
#include "ReadArrays.h"
#include "ReadCopy.h"

namespace editing {

std::size_t AppendReadCopy(const Contig& source, std::size_t read, Contig& destination) {
  readarrays::ReadEntries copied = readarrays::EntriesOf(source, read);
  const std::size_t k = destination.mReads.size();
  if (!readarrays::HasEntries(source, static_cast<int>(read), readarrays::kQALines)) {
    copied.qaLine.reset();
    // A surplus line at index k would otherwise pass for the copy's own.
    readarrays::Resize(destination, readarrays::kQALines, std::min(destination.mQALines.size(), k));
  }
  return readarrays::AppendRead(destination, std::move(copied));
}

void EnterReadCopy(const Contig& source, std::size_t read, Contig& destination, std::size_t copy) {
  const std::string& name = source.mReads[read].mName;
  const auto templ = source.mReadTemplate.find(name);
  const bool hasTemplate = templ != source.mReadTemplate.end();
  const auto direction = source.mReadDirection.find(static_cast<int>(read));
  const bool hasDirection = direction != source.mReadDirection.end();
  // Taken before the first change: source and destination may be one contig.
  const std::string templateName = hasTemplate ? templ->second : std::string();
  const int directionValue = hasDirection ? direction->second : 0;
  const std::string readName = name;

  const int index = static_cast<int>(copy);
  destination.mReadIdxMap[readName] = index;
  destination.mBaseSegments.assign(1, BaseSegment{0, 0, readName});
  // A read without a template joins none: entering it under the empty name
  // would pair every such read with the others.
  if (hasTemplate) {
    destination.mReadTemplate[readName] = templateName;
    destination.mTemplateReads.insert(templateName, index);
  }
  // The direction goes along, so a reverse read of a moved template stays one.
  if (hasDirection) destination.mReadDirection[index] = directionValue;
  destination.mTrimStart = 0;
  destination.mTrimEnd = 0;
}

}  // namespace editing

// A stale index entry (past the reads, or naming a read of another name) is
// no read: copying it would make a read out of nothing.
void Contig::CopyRead(Contig& destination, std::string readName) {
  const std::optional<std::size_t> read = editing::IndexedRead(*this, readName);
  if (!read) {
    std::cout << "Can't move " << readName << " Doesn't exist." << std::endl;
    return;
  }
  const std::size_t copy = editing::AppendReadCopy(*this, *read, destination);
  editing::EnterReadCopy(*this, *read, destination, copy);
}
