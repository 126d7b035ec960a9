// Copying one read, with its per-read entries and its template, into another
// contig.
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "NamedReads.h"
#include "ReadArrays.h"
#include "ReadCopy.h"
#include "ReadMaps.h"
#include "SaturatedInt.h"

namespace editing {

readarrays::ReadEntries CopyEntries(const Contig& source, std::size_t read,
                                    std::int64_t startShift) {
  readarrays::ReadEntries copy = readarrays::EntriesOf(source, read);
  const int index = static_cast<int>(read);
  if (!readarrays::HasEntries(source, index, readarrays::kQALines)) copy.qaLine.reset();
  if (readarrays::HasEntries(source, index, readarrays::kAlignStart))
    copy.alignStart = SaturatedInt(copy.alignStart + startShift);
  return copy;
}

readarrays::ReadArraySet ArraysWritten(const readarrays::ReadEntries& entries) {
  readarrays::ReadArraySet arrays = readarrays::kPlacement;
  if (entries.quality) arrays |= readarrays::kReadQuality;
  if (entries.trim) arrays |= readarrays::kTrims;
  if (entries.qaLine) arrays |= readarrays::kQALines;
  return arrays;
}

void ReserveAppends(Contig& destination, readarrays::ReadArraySet arrays, std::size_t added) {
  const std::size_t reads = destination.mReads.size();
  const std::size_t needed = reads + added;
  if (!readarrays::HasRoomFor(destination, arrays, needed))
    readarrays::Reserve(destination, arrays, std::max(needed, 2 * reads));
}

std::size_t AppendCopy(Contig& destination, readarrays::ReadEntries copy) {
  const std::size_t k = destination.mReads.size();
  if (!copy.qaLine && destination.mQALines.size() > k)
    readarrays::Resize(destination, readarrays::kQALines, k);
  return readarrays::AppendRead(destination, std::move(copy));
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

  // Made before the maps change and put in place after them, so that a
  // failure leaves the segments as they were.
  std::vector<BaseSegment> placeholder{BaseSegment{0, 0, readName}};

  const int index = static_cast<int>(copy);
  destination.mReadIdxMap[readName] = index;
  // A read without a template joins none: entering it under the empty name
  // would pair every such read with the others.
  if (hasTemplate) {
    destination.mReadTemplate[readName] = templateName;
    destination.mTemplateReads.insert(templateName, index);
  }
  // The direction goes along, so a reverse read of a moved template stays one.
  if (hasDirection) destination.mReadDirection[index] = directionValue;
  destination.mBaseSegments.swap(placeholder);
  destination.mTrimStart = 0;
  destination.mTrimEnd = 0;
}

}  // namespace editing

// A stale index entry (past the reads, or naming a read of another name) is
// no read: copying it would make a read out of nothing. The maps are entered
// before the copy is appended, which cannot fail once room is made: maps
// left half entered by a failure are emptied, and no read is appended.
void Contig::CopyRead(Contig& destination, std::string readName) {
  RunGuarded("CopyRead", [&] {
    const std::optional<std::size_t> read = editing::IndexedRead(*this, readName);
    if (!read) {
      std::cout << "Can't move " << readName << " Doesn't exist." << std::endl;
      return;
    }
    readarrays::ReadEntries copy = editing::CopyEntries(*this, *read);
    editing::ReserveAppends(destination, editing::ArraysWritten(copy), 1);
    const std::size_t index = destination.mReads.size();
    try {
      editing::EnterReadCopy(*this, *read, destination, index);
    } catch (...) {
      editing::ClearReadMaps(destination);
      throw;
    }
    editing::AppendCopy(destination, std::move(copy));
  });
}
