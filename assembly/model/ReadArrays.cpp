// Growing, shrinking and checking a contig's per-read arrays in step.
#include "ReadArrays.h"

#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace readarrays {

namespace {

template <class T>
void EraseEntry(std::vector<T>& array, std::size_t read) {
  if (read < array.size()) array.erase(array.begin() + static_cast<std::ptrdiff_t>(read));
}

// Calls `visit` on each array of `arrays`.
template <class Visit>
void ForEachArrayIn(Contig& contig, ReadArraySet arrays, Visit visit) {
  if ((arrays & kReads) != 0) visit(contig.mReads);
  if ((arrays & kReadQuality) != 0) visit(contig.mReadQuality);
  if ((arrays & kAlignStart) != 0) visit(contig.mAlignStart);
  if ((arrays & kComplement) != 0) visit(contig.mComplement);
  if ((arrays & kReadTrimStart) != 0) visit(contig.mReadTrimStart);
  if ((arrays & kReadTrimEnd) != 0) visit(contig.mReadTrimEnd);
  if ((arrays & kQALines) != 0) visit(contig.mQALines);
}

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

template <class T>
T EntryOr(const std::vector<T>& array, std::size_t read, T fill) {
  return read < array.size() ? array[read] : fill;
}

const char* ArrayName(ReadArray array) {
  switch (array) {
    case kReads:
      return "mReads";
    case kReadQuality:
      return "mReadQuality";
    case kAlignStart:
      return "mAlignStart";
    case kComplement:
      return "mComplement";
    case kReadTrimStart:
      return "mReadTrimStart";
    case kReadTrimEnd:
      return "mReadTrimEnd";
    case kQALines:
      return "mQALines";
  }
  return "";
}

// Read index of the last read of each name: the one the index must give.
using LastReadOfName = std::unordered_map<std::string_view, std::size_t>;

LastReadOfName LastReads(const Contig& contig) {
  LastReadOfName last;
  for (std::size_t j = 0; j < contig.mReads.size(); ++j) last[contig.mReads[j].mName] = j;
  return last;
}

bool IsRead(const Contig& contig, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < contig.mReads.size();
}

std::string CheckLengths(const Contig& contig, Stage stage) {
  const std::size_t reads = contig.mReads.size();
  std::ostringstream out;
  // The placement arrays first: they never lag.
  for (const ReadArray array :
       {kAlignStart, kComplement, kReadQuality, kReadTrimStart, kReadTrimEnd, kQALines}) {
    const std::size_t count = EntryCount(contig, array);
    const bool mayLag = stage == Stage::kAsRead && (kLagging & array) != 0;
    if (count == reads || (mayLag && count < reads)) continue;
    out << ArrayName(array) << " holds " << count << " entries for " << reads << " reads";
    return out.str();
  }
  if (contig.mReadTrimStart.size() != contig.mReadTrimEnd.size()) {
    out << "mReadTrimStart holds " << contig.mReadTrimStart.size() << " entries, mReadTrimEnd "
        << contig.mReadTrimEnd.size();
  }
  return out.str();
}

std::string CheckReadIndex(const Contig& contig, Stage stage, const LastReadOfName& last) {
  std::ostringstream out;
  for (const auto& [name, index] : contig.mReadIdxMap) {
    if (!IsRead(contig, index)) {
      out << "mReadIdxMap maps " << name << " to read " << index << " of " << contig.mReads.size();
      return out.str();
    }
    const std::string& held = contig.mReads[static_cast<std::size_t>(index)].mName;
    if (held != name) {
      out << "mReadIdxMap maps " << name << " to read " << index << ", which is " << held;
      return out.str();
    }
    const std::size_t later = last.at(held);
    if (later != static_cast<std::size_t>(index)) {
      out << "mReadIdxMap maps " << name << " to read " << index << ", not to the later read "
          << later << " of that name";
      return out.str();
    }
  }
  if (stage == Stage::kComplete) {
    for (std::size_t j = 0; j < contig.mReads.size(); ++j) {
      const std::string& name = contig.mReads[j].mName;
      if (contig.mReadIdxMap.find(name) == contig.mReadIdxMap.end()) {
        out << "mReadIdxMap has no entry for read " << j << " (" << name << ")";
        return out.str();
      }
    }
  }
  return std::string();
}

std::string CheckTemplateMaps(const Contig& contig, const LastReadOfName& last) {
  std::ostringstream out;
  for (const auto& [templ, index] : contig.mTemplateReads) {
    if (!IsRead(contig, index)) {
      out << "mTemplateReads puts read " << index << " of " << contig.mReads.size()
          << " in template " << templ;
      return out.str();
    }
    const std::string& name = contig.mReads[static_cast<std::size_t>(index)].mName;
    const auto found = contig.mReadTemplate.find(name);
    if (found == contig.mReadTemplate.end() || found->second != templ) {
      out << "mTemplateReads puts read " << index << " (" << name << ") in template " << templ
          << ", mReadTemplate "
          << (found == contig.mReadTemplate.end() ? "in none" : "in " + found->second);
      return out.str();
    }
  }
  for (const auto& [name, templ] : contig.mReadTemplate) {
    if (last.count(name) == 0) {
      out << "mReadTemplate puts " << name << " in template " << templ
          << ", but no read has that name";
      return out.str();
    }
  }
  for (const auto& [index, direction] : contig.mReadDirection) {
    if (!IsRead(contig, index)) {
      out << "mReadDirection gives read " << index << " of " << contig.mReads.size()
          << " a direction";
      return out.str();
    }
    if (direction != 0 && direction != 1) {
      out << "mReadDirection gives read " << index << " the direction " << direction;
      return out.str();
    }
  }
  return std::string();
}

}  // namespace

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

void ReleaseUnusedRoom(Contig& contig, ReadArraySet arrays) {
  ForEachArrayIn(contig, arrays, [](auto& array) {
    if (array.capacity() > array.size()) array.shrink_to_fit();
  });
}

std::size_t AppendRead(Contig& contig, ReadEntries entries) {
  const std::size_t k = contig.mReads.size();
  Resize(contig, kPlacement, k);
  contig.mReads.push_back(std::move(entries.read));
  contig.mAlignStart.push_back(entries.alignStart);
  contig.mComplement.push_back(entries.complement);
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

void EraseRead(Contig& contig, std::size_t read) {
  ForEachArrayIn(contig, kAllArrays, [read](auto& array) { EraseEntry(array, read); });
}

void EraseReads(Contig& contig, const std::vector<bool>& erased) {
  ForEachArrayIn(contig, kAllArrays, [&erased](auto& array) { EraseMarked(array, erased); });
}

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

void PlaceRead(Contig& contig, std::size_t read, int alignStart, char complement) {
  Resize(contig, kPlacement, read + 1);
  contig.mAlignStart[read] = alignStart;
  contig.mComplement[read] = complement;
}

Sequence& StartRead(Contig& contig, std::size_t read) {
  Resize(contig, kReads, read + 1);
  Sequence& entry = contig.mReads[read];
  entry = Sequence();
  return entry;
}

void AppendQALine(Contig& contig, const std::string& line) { contig.mQALines.push_back(line); }

std::string FirstDisagreement(const Contig& contig, Stage stage) {
  std::string found = CheckLengths(contig, stage);
  if (!found.empty()) return found;
  const LastReadOfName last = LastReads(contig);
  found = CheckReadIndex(contig, stage, last);
  if (!found.empty()) return found;
  return CheckTemplateMaps(contig, last);
}

}  // namespace readarrays
