// Parsers of a contig's CO line with its consensus, and of its BQ record.
#include <algorithm>
#include <iostream>

#include "AceFile.h"
#include "CLibraryAdditions.h"
#include "InputChecks.h"
#include "IntegerFields.h"
#include "ParseUtils.h"
#include "ReadArrays.h"
#include "ReaderGuard.h"
#include "ReadingSteps.h"

namespace {

// Pad columns carry no value in the BQ record: each one from `column` on
// gets 0. Returns the next column that is not a pad. Kept apart from the
// field loop, where pads are rare.
std::size_t FillPadColumns(const Contig& c, std::size_t column, SequenceQuality& quality) {
  const std::size_t length = c.Sequence::size();
  for (; column < length && c[column] == '*'; ++column) quality.push_back(0);
  return column;
}

}  // namespace

std::string acereading::ParseCO(AceFile& ace, std::istream& is, std::string& line, int contig) {
  if (contig < 0 || contig >= ace.size()) {
    // More contigs than the AS line announced: this one is not stored, and
    // the readers stop here with everything parsed so far kept.
    std::cerr << "ContigNum=" << contig << " (*this).size=" << ace.size() << std::endl;
    return line;
  }
  Contig& c = ace[contig];
  c.clear();
  readarrays::Resize(c, readarrays::kPlacement, 0);

  int next = 0;
  c.mName = GetNextWSDelimitedString(line, 2, next);
  c.mNumPaddedBases = GetNextInteger(line, next, next);
  c.mNumReads = GetNextInteger(line, next, next);
  c.mNumBaseSeqs = GetNextInteger(line, next, next);
  const std::size_t room = inputchecks::ReserveAnnounced(c, c.mNumPaddedBases);

  while (true) {
    if (!GetLine(is, line)) {
      line.clear();
      break;
    }
    if (ContainsWSPadded(line, "BQ") || ContainsOnlyWS(line)) break;
    c.ConcatenateString(line);
    if (is.eof()) break;
  }
  inputchecks::ReleaseUnfilledRoom(c, room);
  if (c.mNumPaddedBases != c.size()) {
    std::cerr << "WARNING: PaddedBases = " << c.mNumPaddedBases << " C.mConsensus.size=" << c.size()
              << std::endl;
  }
  return line;
}

std::string acereading::ParseBQ(AceFile& ace, std::istream& is, std::string& line, int contig) {
  if (contig < 0 || contig >= ace.size()) return line;  // no such slot
  Contig& c = ace[contig];
  SequenceQuality& quality = c.mConsensusQuality;
  quality.clear();
  const std::size_t length = c.Sequence::size();
  std::size_t column = 0;
  quality.reserve(length);

  while (true) {
    if (!GetLine(is, line)) {
      line.clear();
      break;
    }
    if (ContainsWSPadded(line, "AF") || ContainsOnlyWS(line)) break;
    integerfields::ForEachFieldValue(line, [&](int value) {
      if (column < length && c[column] == '*') column = FillPadColumns(c, column, quality);
      quality.push_back(value);
      ++column;
    });
    if (is.eof()) break;
  }
  return line;
}

std::string AceFile::ParseCO(std::istream& is, std::string& line, int& contig) {
  return RunParser(*this, "AceFile::ParseCO", acereading::ParseCO, is, line, contig);
}

std::string AceFile::ParseBQ(std::istream& is, std::string& line, int& contig) {
  return RunParser(*this, "AceFile::ParseBQ", acereading::ParseBQ, is, line, contig);
}
