/*
 * Checks that a contig's per-read arrays, read-name index and template maps agree, and reports the
 * first disagreement as one line of text, or an empty string when all agree. FirstDisagreement
 * runs the checks in a fixed order: array lengths, then the name index, then the template maps,
 * and returns as soon as one finds something. The last read of each name is computed once and
 * shared by the two later checks. Under kAsRead, arrays flagged in kLagging may be shorter than
 * mReads, and only kComplete requires every read name to be indexed.
 */
#include "ReadArrayChecks.h"

#include <cstddef>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "ReadArrays.h"

namespace readarrays {

namespace {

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
  // Reached only for a value that matches no case, giving an empty name.
  return "";
}

// Read index of the last read of each name: the one the index must give.
using LastReadOfName = std::unordered_map<std::string_view, std::size_t>;

LastReadOfName LastReads(const Contig& contig) {
  LastReadOfName last;
  // Later reads overwrite earlier ones, so reads a, b, a give a -> 2; the keys view the contig's
  // own names and stay valid only while its reads are unchanged.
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
    // ReadArray values act as bit flags tested against the kLagging mask; an array longer than
    // mReads fails in either stage.
    const bool mayLag = stage == Stage::kAsRead && (kLagging & array) != 0;
    if (count == reads || (mayLag && count < reads)) continue;
    out << ArrayName(array) << " holds " << count << " entries for " << reads << " reads";
    return out.str();
  }
  // Reached when both lengths pass the test above but differ from each other, as when the two trim
  // arrays lag by different amounts.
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
    // Cannot miss: held is the name of an existing read, so LastReads has an entry for it.
    const std::size_t later = last.at(held);
    if (later != static_cast<std::size_t>(index)) {
      out << "mReadIdxMap maps " << name << " to read " << index << ", not to the later read "
          << later << " of that name";
      return out.str();
    }
  }
  // Only a complete contig must index every read; while the contig is being read, names may still
  // be missing.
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
    // Checks names only; whether a read's template entry agrees is checked from the mTemplateReads
    // side above.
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

std::string FirstDisagreement(const Contig& contig, Stage stage) {
  std::string found = CheckLengths(contig, stage);
  if (!found.empty()) return found;
  const LastReadOfName last = LastReads(contig);
  found = CheckReadIndex(contig, stage, last);
  if (!found.empty()) return found;
  return CheckTemplateMaps(contig, last);
}

}  // namespace readarrays
