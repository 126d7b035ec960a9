// One contig of an ACE file: its CO record, then the BQ, AF, BS and RD
// sections in that order.
#include <algorithm>

#include "AceFile.h"
#include "ReadArrays.h"
#include "SectionKeys.h"

namespace {

using SectionParser = std::string (AceFile::*)(std::istream&, std::string&, int&);

struct Section {
  std::string key;
  SectionParser parse;
  // Keys that begin a later section of this contig, or the next contig. The
  // search for `key` gives up at them, so a section that a contig lacks is
  // left empty instead of being taken from what follows.
  std::vector<std::string> laterKeys;
};

const std::vector<Section>& Sections() {
  static const std::vector<Section> sections = {
      {"BQ", &AceFile::ParseBQ, {"AF", "BS", "RD", "CO"}},
      {"AF", &AceFile::ParseAF, {"BS", "RD", "CO"}},
      {"BS", &AceFile::ParseBS, {"RD", "CO"}},
      {"RD", &AceFile::ParseRD, {"CO"}},
  };
  return sections;
}

}  // namespace

bool AceFile::ParseContig(std::istream& is, std::string& line, int contig) {
  if (!FindTokenPlusWS(is, "CO", line)) return false;
  line = ParseCO(is, line, contig);
  if (contig < 0 || contig >= size()) return false;  // not stored

  // Room for the reads the CO line announces, within a bound against damaged
  // counts; room they do not take is given back once the contig is read.
  constexpr int kMostReservedReads = 1 << 16;
  Contig& c = (*this)[contig];
  const readarrays::ReadArraySet arrays = readarrays::kPlacement | readarrays::kQALines;
  readarrays::Reserve(c, arrays,
                      static_cast<std::size_t>(std::clamp(c.mNumReads, 0, kMostReservedReads)));

  for (const Section& section : Sections()) {
    if (FindSectionKey(is, section.key, line, section.laterKeys)) {
      line = (this->*section.parse)(is, line, contig);
    } else if (!BeginsLaterSection(line, section.key, section.laterKeys)) {
      break;  // the input ended, or the key occurred unusably
    }
  }
  readarrays::ReleaseUnusedRoom(c, arrays);
  return true;
}
