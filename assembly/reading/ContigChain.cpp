// One contig of an ACE file: its CO record, then the BQ, AF, BS and RD
// sections in that order.
#include <algorithm>

#include "AceReading.h"
#include "InputChecks.h"
#include "ReadArrays.h"
#include "ReadingSteps.h"
#include "SectionKeys.h"

namespace acereading {
namespace {

using SectionParser = std::string (*)(AceFile&, std::istream&, std::string&, int);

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
      {"BQ", ParseBQ, {"AF", "BS", "RD", "CO"}},
      {"AF", ParseAF, {"BS", "RD", "CO"}},
      {"BS", ParseBS, {"RD", "CO"}},
      {"RD", ParseRD, {"CO"}},
  };
  return sections;
}

// Builds the slots up to `contig` when the AS line announced it. Their room
// grows geometrically, so the contigs already read move a few times at
// most, but the slots themselves only as far as the contigs go: a file
// that holds fewer contigs than it announces ends with the slots it fills.
bool HoldSlot(AceFile& ace, int contig) {
  if (contig < 0) return false;
  if (contig < ace.size()) return true;
  const int announced = AnnouncedSlots(ace);
  if (contig >= announced) return false;
  if (static_cast<std::size_t>(contig) >= ace.capacity()) {
    const long long doubled = 2LL * ace.size();
    ace.reserve(static_cast<std::size_t>(std::clamp<long long>(doubled, contig + 1LL, announced)));
  }
  ace.resize(static_cast<std::size_t>(contig) + 1);
  return true;
}

// The sections after the CO record, each into slot `contig`.
void ParseSections(AceFile& ace, std::istream& is, std::string& line, int contig) {
  // A head start of room for the reads the CO line announces; room they do
  // not take is given back once the contig is read.
  Contig& c = ace[contig];
  const readarrays::ReadArraySet arrays = readarrays::kPlacement | readarrays::kQALines;
  readarrays::Reserve(
      c, arrays,
      std::min(static_cast<std::size_t>(std::max(c.mNumReads, 0)), inputchecks::kReadsHeadStart));

  for (const Section& section : Sections()) {
    if (FindSectionKey(is, section.key, line, section.laterKeys)) {
      line = section.parse(ace, is, line, contig);
    } else if (!BeginsLaterSection(line, section.key, section.laterKeys)) {
      break;  // the input ended, or the key occurred unusably
    }
  }
  readarrays::ReleaseUnusedRoom(c, arrays);
}

}  // namespace

ContigOutcome ParseContig(AceFile& ace, std::istream& is, std::string& line, int contig) {
  if (!FindSectionKey(is, "CO", line, {})) return ContigOutcome::kNoContig;
  const bool held = HoldSlot(ace, contig);
  // Beyond the announced slots ParseCO reports the record and stores nothing.
  line = ParseCO(ace, is, line, contig);
  if (!held) return ContigOutcome::kBeyondASCount;
  ParseSections(ace, is, line, contig);
  return ContigOutcome::kStored;
}

}  // namespace acereading
