// One contig of an ACE file: its CO record, then the BQ, AF, BS and RD
// sections in that order.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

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

std::vector<std::string> ReadNames(const Contig& contig) {
  std::vector<std::string> names;
  names.reserve(contig.mReads.size());
  for (const Sequence& read : contig.mReads) names.push_back(read.mName);
  return names;
}

// The n-th AF line places the n-th RD record, whatever their names say. A
// contig whose AF lines and RD records differ in number, or in name at the
// same position, holds reads placed where they do not lie, or not placed at
// all: says so, with the first position (1-based) that disagrees, and gives
// false.
bool PlacementsMatchReads(const Contig& contig, const std::vector<std::string>& afNames) {
  const std::size_t rdCount = contig.mReads.size();
  const std::size_t positions = std::max(afNames.size(), rdCount);
  std::size_t disagreeing = 0;
  std::size_t first = positions;
  for (std::size_t i = 0; i < positions; ++i) {
    if (i < afNames.size() && i < rdCount && afNames[i] == contig.mReads[i].mName) continue;
    if (disagreeing++ == 0) first = i;
  }
  if (disagreeing == 0) return true;
  std::cerr << "INCONSISTENT CONTIG READS: " << contig.mName << " at read " << first + 1 << ": ";
  if (first < afNames.size()) {
    std::cerr << "AF line names " << afNames[first];
  } else {
    std::cerr << "no AF line";
  }
  if (first < rdCount) {
    std::cerr << ", RD record names " << contig.mReads[first].mName;
  } else {
    std::cerr << ", no RD record";
  }
  std::cerr << "; " << disagreeing << " of " << positions << " positions disagree." << std::endl;
  return false;
}

// The sections after the CO record, each into slot `contig`. Reads whose AF
// lines and RD records do not pair up leave the assembly inconsistent.
void ParseSections(AceFile& ace, std::istream& is, std::string& line, int contig) {
  // A head start of room for the reads the CO line announces; room they do
  // not take is given back once the contig is read.
  Contig& c = ace[contig];
  const readarrays::ReadArraySet arrays = readarrays::kPlacement | readarrays::kQALines;
  readarrays::Reserve(
      c, arrays,
      std::min(static_cast<std::size_t>(std::max(c.mNumReads, 0)), inputchecks::kReadsHeadStart));

  std::vector<std::string> afNames;  // the names the AF lines give, in order
  for (const Section& section : Sections()) {
    if (FindSectionKey(is, section.key, line, section.laterKeys)) {
      line = section.parse(ace, is, line, contig);
      if (section.parse == ParseAF) afNames = ReadNames(c);
    } else if (!BeginsLaterSection(line, section.key, section.laterKeys)) {
      break;  // the input ended, or the key occurred unusably
    }
  }
  readarrays::ReleaseUnusedRoom(c, arrays);
  if (!PlacementsMatchReads(c, afNames)) ace.mConsistent = false;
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
