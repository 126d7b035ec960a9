// Growing and shrinking a contig's per-read arrays in step.
#include "ReadArrays.h"

#include <utility>
#include <vector>

namespace readarrays {

namespace {

// Arrays too short to hold entry `read` (a lagging array, say) are left as they are.
template <class T>
void EraseEntry(std::vector<T>& array, std::size_t read) {
  if (read < array.size()) array.erase(array.begin() + static_cast<std::ptrdiff_t>(read));
}

// Calls `visit` on each array of `arrays` (a Contig or a const Contig).
template <class C, class Visit>
void ForEachArrayIn(C& contig, ReadArraySet arrays, Visit visit) {
  if ((arrays & kReads) != 0) visit(contig.mReads);
  if ((arrays & kReadQuality) != 0) visit(contig.mReadQuality);
  if ((arrays & kAlignStart) != 0) visit(contig.mAlignStart);
  if ((arrays & kComplement) != 0) visit(contig.mComplement);
  if ((arrays & kReadTrimStart) != 0) visit(contig.mReadTrimStart);
  if ((arrays & kReadTrimEnd) != 0) visit(contig.mReadTrimEnd);
  if ((arrays & kQALines) != 0) visit(contig.mQALines);
}

// Compacts in one stable pass; kept never passes j, so each move goes down or nowhere. Example:
// entries A B C D with erased {false, true} keep A C D, since index 2 and 3 lie past the mask and
// count as not erased.
template <class T>
void EraseMarked(std::vector<T>& array, const std::vector<bool>& erased) {
  std::size_t kept = 0;
  for (std::size_t j = 0; j < array.size(); ++j) {
    if (j < erased.size() && erased[j]) continue;
    if (kept != j) array[kept] = std::move(array[j]);
    ++kept;
  }
  array.erase(array.begin() + static_cast<std::ptrdiff_t>(kept), array.end());
}

// Hands back a copy of the entry, or `fill` when the array is too short to have one.
template <class T>
T EntryOr(const std::vector<T>& array, std::size_t read, T fill) {
  return read < array.size() ? array[read] : fill;
}

}  // namespace

// Written out per array rather than through ForEachArrayIn because each array pads with its own
// fill value; reads, qualities and QA lines pad with default-constructed entries.
void Resize(Contig& contig, ReadArraySet arrays, std::size_t count) {
  if ((arrays & kReads) != 0) contig.mReads.resize(count);
  if ((arrays & kReadQuality) != 0) contig.mReadQuality.resize(count);
  if ((arrays & kAlignStart) != 0) contig.mAlignStart.resize(count, kFillAlignStart);
  if ((arrays & kComplement) != 0) contig.mComplement.resize(count, kFillComplement);
  if ((arrays & kReadTrimStart) != 0) contig.mReadTrimStart.resize(count, kFillTrim);
  if ((arrays & kReadTrimEnd) != 0) contig.mReadTrimEnd.resize(count, kFillTrim);
  if ((arrays & kQALines) != 0) contig.mQALines.resize(count);
}

void Reserve(Contig& contig, ReadArraySet arrays, std::size_t count) {
  ForEachArrayIn(contig, arrays, [count](auto& array) { array.reserve(count); });
}

// An empty set of arrays has room for any count.
bool HasRoomFor(const Contig& contig, ReadArraySet arrays, std::size_t count) {
  bool room = true;
  ForEachArrayIn(contig, arrays,
                 [&room, count](const auto& array) { room = room && array.capacity() >= count; });
  return room;
}

// shrink_to_fit is only a request, so capacity may stay above size afterwards.
void ReleaseUnusedRoom(Contig& contig, ReadArraySet arrays) {
  ForEachArrayIn(contig, arrays, [](auto& array) {
    if (array.capacity() > array.size()) array.shrink_to_fit();
  });
}

// Bringing the placement arrays to k first drops any surplus. Example: with 3 reads and 5 align
// starts, two starts are cut and the pushed start lands at index 3, beside read 3.
std::size_t AppendRead(Contig& contig, ReadEntries entries) {
  const std::size_t k = contig.mReads.size();
  Resize(contig, kPlacement, k);
  contig.mReads.push_back(std::move(entries.read));
  contig.mAlignStart.push_back(entries.alignStart);
  contig.mComplement.push_back(entries.complement);
  // A lagging array is padded only when this read gives it a value. Example: an empty quality
  // array with k = 3 gains three empty records before the new one at index 3.
  if (entries.quality) {
    Resize(contig, kReadQuality, k);
    contig.mReadQuality.push_back(std::move(*entries.quality));
  }
  if (entries.trim) {
    Resize(contig, kTrims, k);
    contig.mReadTrimStart.push_back(entries.trim->start);
    contig.mReadTrimEnd.push_back(entries.trim->end);
  }
  if (entries.qaLine) {
    Resize(contig, kQALines, k);
    contig.mQALines.push_back(std::move(*entries.qaLine));
  }
  return k;
}

// Every optional is filled, so appending the result writes all seven arrays of the target.
ReadEntries EntriesOf(const Contig& contig, std::size_t read) {
  ReadEntries entries;
  entries.read = EntryOr(contig.mReads, read, Sequence());
  entries.alignStart = EntryOr(contig.mAlignStart, read, kFillAlignStart);
  entries.complement = EntryOr(contig.mComplement, read, kFillComplement);
  entries.quality = EntryOr(contig.mReadQuality, read, SequenceQuality());
  entries.trim = ReadTrim{EntryOr(contig.mReadTrimStart, read, kFillTrim),
                          EntryOr(contig.mReadTrimEnd, read, kFillTrim)};
  entries.qaLine = EntryOr(contig.mQALines, read, std::string());
  return entries;
}

// Runs over all seven arrays; each one shorter than `read` keeps its length.
void EraseRead(Contig& contig, std::size_t read) {
  ForEachArrayIn(contig, kAllArrays, [read](auto& array) { EraseEntry(array, read); });
}

void EraseReads(Contig& contig, const std::vector<bool>& erased) {
  ForEachArrayIn(contig, kAllArrays, [&erased](auto& array) { EraseMarked(array, erased); });
}

// Without this guard, copying a contig onto itself would assign each vector to itself.
void CopyArrays(const Contig& from, Contig& to) {
  if (&from == &to) return;
  to.mReads = from.mReads;
  to.mReadQuality = from.mReadQuality;
  to.mAlignStart = from.mAlignStart;
  to.mComplement = from.mComplement;
  to.mReadTrimStart = from.mReadTrimStart;
  to.mReadTrimEnd = from.mReadTrimEnd;
  to.mQALines = from.mQALines;
}

// Example: read 2 on a contig with no reads gives three placement entries; entries 0 and 1 take an
// empty read, start 0 and the NUL flag.
void PlaceRead(Contig& contig, std::size_t read, int alignStart, char complement) {
  Resize(contig, kPlacement, read + 1);
  contig.mAlignStart[read] = alignStart;
  contig.mComplement[read] = complement;
}

Sequence& StartRead(Contig& contig, std::size_t read) {
  Resize(contig, kReads, read + 1);
  Sequence& entry = contig.mReads[read];
  // An entry that already holds a read is reset too, so its old name and bases are lost.
  entry = Sequence();
  return entry;
}

// mQALines is not sized here, so a QA line's index follows only the count of lines appended before
// it.
void AppendQALine(Contig& contig, const std::string& line) { contig.mQALines.push_back(line); }

}  // namespace readarrays
