// Parser of a contig's read section: per read an RD line with the padded
// read, then its QA and DS lines, with tag blocks and other lines between.
#include <iostream>

#include "AceFile.h"
#include "CLibraryAdditions.h"
#include "InputChecks.h"
#include "ParseUtils.h"
#include "ReadArrays.h"
#include "ReaderGuard.h"
#include "ReadingSteps.h"

namespace {

// Appends the read's lines up to a whitespace-only line, which is consumed,
// or the end of the input. The padded base count of the RD line gives a
// head start of room.
void ReadBases(std::istream& is, std::string& line, int announced, Sequence& read) {
  const std::size_t room = inputchecks::ReserveAnnounced(read, announced);
  while (GetLine(is, line) && !ContainsOnlyWS(line)) {
    read.ConcatenateString(line);
    if (is.eof()) break;
  }
  inputchecks::ReleaseUnfilledRoom(read, room);
}

// The DS text: everything after the first blank, the whole line without one.
std::string Description(const std::string& line) {
  const std::size_t blank = line.find(' ');
  return blank == std::string::npos ? line : line.substr(blank + 1);
}

}  // namespace

std::string acereading::ParseRD(AceFile& ace, std::istream& is, std::string& line, int contig) {
  if (contig < 0 || contig >= ace.size()) return line;  // no such slot
  Contig& c = ace[contig];
  std::size_t read = 0;
  // Read `read` has its RD line but not yet its DS line. An RD that follows
  // such a read starts the next read rather than merging into it.
  bool awaitingDS = false;

  while (true) {
    if (ContainsWSPadded(line, "RD")) {
      if (awaitingDS) ++read;
      Sequence& r = readarrays::StartRead(c, read);
      int next = 0;
      r.mName = GetNextWSDelimitedString(line, 2, next);
      const int announced = GetNextInteger(line, next, next);
      awaitingDS = true;
      ReadBases(is, line, announced, r);
    } else if (ContainsWSPadded(line, "DS")) {
      if (awaitingDS) {
        c.mReads[read].mDescription = Description(line);
        RecordTemplateInfo(c, static_cast<int>(read));
        ++read;
        awaitingDS = false;
      } else {
        std::cerr << "WARNING: contig " << c.mName << ": DS line without a read, ignored: " << line
                  << std::endl;
      }
    } else if (ContainsWSPadded(line, "QA")) {
      readarrays::AppendQALine(c, line);
    } else if (ContainsWSPadded(line, "CO")) {
      return line;
    }
    if (!GetLine(is, line)) {
      line.clear();
      return line;
    }
  }
}

std::string AceFile::ParseRD(std::istream& is, std::string& line, int& contig) {
  return RunParser(*this, "AceFile::ParseRD", acereading::ParseRD, is, line, contig);
}
