// Parsers of the AF run (read orientation and align start) and the BS run
// (base segments) of a contig.
#include "AceFile.h"
#include "CLibraryAdditions.h"
#include "ParseUtils.h"
#include "ReadArrays.h"
#include "ReaderGuard.h"
#include "ReadingSteps.h"

std::string acereading::ParseAF(AceFile& ace, std::istream& is, std::string& line, int contig) {
  if (contig < 0 || contig >= ace.size()) return line;  // no such slot
  Contig& c = ace[contig];
  // The i-th AF line belongs to the i-th read. Its read name stands in the
  // read's entry until the read's RD record names it, so that the contig
  // chain can tell whether the two agree.
  for (std::size_t i = 0;; ++i) {
    int next = 0;
    const std::string_view name = NextWSDelimitedView(line, 2, next);
    const std::string_view flag = NextWSDelimitedView(line, next, next);
    const char complement = flag.empty() ? readarrays::kFillComplement : flag[0];
    const int alignStart = GetNextInteger(line, next, next);
    readarrays::PlaceRead(c, i, alignStart, complement);
    c.mReads[i].mName.assign(name.data(), name.size());

    if (!GetLine(is, line)) {
      line.clear();
      return line;
    }
    if (!ContainsWSPadded(line, "AF")) return line;
  }
}

std::string acereading::ParseBS(AceFile& ace, std::istream& is, std::string& line, int contig) {
  if (contig < 0 || contig >= ace.size()) return line;  // no such slot
  Contig& c = ace[contig];
  for (std::size_t i = 0;; ++i) {
    c.mBaseSegments.resize(i + 1);
    BaseSegment& segment = c.mBaseSegments[i];
    int next = 0;
    segment.mStart = GetNextInteger(line, 2, next);
    segment.mEnd = GetNextInteger(line, next, next);
    segment.mReadName = GetNextWSDelimitedString(line, next, next);

    if (!GetLine(is, line)) {
      line.clear();
      return line;
    }
    if (!ContainsWSPadded(line, "BS")) return line;
  }
}

std::string AceFile::ParseAF(std::istream& is, std::string& line, int& contig) {
  return RunParser(*this, "AceFile::ParseAF", acereading::ParseAF, is, line, contig);
}

std::string AceFile::ParseBS(std::istream& is, std::string& line, int& contig) {
  return RunParser(*this, "AceFile::ParseBS", acereading::ParseBS, is, line, contig);
}
