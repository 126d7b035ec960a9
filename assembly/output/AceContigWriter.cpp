// The ACE contig block: CO, consensus, BQ, AF, BS and per read RD, bases,
// QA and DS. No AS line: a caller that writes a whole file writes it. A block
// that will not read back as written is written all the same, with a warning.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ConsensusCalling.h"
#include "MissingReadEntries.h"
#include "OutputSteps.h"
#include "ReadBackCheck.h"
#include "StreamText.h"

using namespace outputdefaults;

namespace {

constexpr std::size_t kBasesPerLine = 50;
constexpr std::int64_t kQualitiesPerLine = 50;

// A list fit to write: as many segments as the CO count says, each inside
// the consensus with its start at or before its end.
bool SegmentsAreSound(const Contig& contig) {
  if (contig.mBaseSegments.empty() ||
      static_cast<std::int64_t>(contig.mBaseSegments.size()) != contig.mNumBaseSeqs)
    return false;
  for (const BaseSegment& segment : contig.mBaseSegments)
    if (segment.mStart < 1 || segment.mEnd > contig.size() || segment.mStart > segment.mEnd)
      return false;
  return true;
}

void RebuildUnsoundSegments(Contig& contig) {
  if (SegmentsAreSound(contig)) return;
  std::cerr << "ERROR: " << contig.mName << " mBaseSegments.size()=" << contig.mBaseSegments.size()
            << " mNumBaseSeqs = " << contig.mNumBaseSeqs << "\n";
  consensuscalling::RebuildBaseSegments(contig);
  std::cerr << "\tFIXED: " << contig.mName
            << " mBaseSegments.size()=" << contig.mBaseSegments.size()
            << " mNumBaseSeqs = " << contig.mNumBaseSeqs << "\n";
}

// The CO line gives what the block holds; a stored count that says
// otherwise is named.
void WarnStoredCount(const Contig& contig, const char* member, int stored, std::size_t held) {
  if (stored >= 0 && static_cast<std::size_t>(stored) == held) return;
  std::cerr << "WARNING: " << contig.mName << " " << member << " = " << stored
            << " but the block holds " << held << "; the CO line gives " << held << "\n";
}

// The values of the non-pad columns, 50 on the first line and 49 on each
// later one. Columns past the consensus end count as non-pad, as the BQ
// parser counts them.
void WriteQualities(StreamText& text, const Contig& contig) {
  const SequenceQuality& quality = contig.mConsensusQuality;
  const std::size_t columns = contig.Sequence::size();
  std::int64_t count = 0;
  for (std::size_t i = 0; i < quality.size(); ++i) {
    if (i >= columns || contig[i] != '*') {
      ++count;
      text << quality[i] << ' ';
    }
    if (count > 0 && count % kQualitiesPerLine == 0) {
      text << '\n';
      ++count;
    }
  }
  text << "\n\n";
}

void WriteRead(StreamText& text, const Contig& contig, std::size_t r) {
  const Sequence& read = contig.mReads[r];
  const std::size_t length = read.size();
  text << "RD " << read.mName << ' ' << length << " 0 0\n";
  text.Lines(read.data(), length, kBasesPerLine);
  text << '\n';
  if (const std::string* stored = QALineOf(contig, r)) {
    text << *stored << '\n';
  } else {
    const std::int64_t last = static_cast<std::int64_t>(length) - 1;
    text << "QA 1 " << last << " 1 " << last << '\n';
  }
  text << "DS " << read.mDescription << "\n\n";
}

// The block, checked part by part for what will not read back as written;
// the first problem found, empty when there is none.
std::string WriteBlock(std::ostream& os, const Contig& contig) {
  acereadback::BlockCheck check(contig);
  StreamText text(os);
  check.ContigLine();
  text << "\nCO " << contig.mName << ' ' << contig.Sequence::size() << ' ' << contig.mReads.size()
       << ' ' << contig.mBaseSegments.size() << " U\n";
  text.Lines(contig.data(), contig.Sequence::size(), kBasesPerLine);
  text << "\nBQ\n";
  WriteQualities(text, contig);
  for (std::size_t r = 0; r < contig.mReads.size(); ++r) {
    check.AlignedRead(r);
    text << "AF " << contig.mReads[r].mName << ' ' << ComplementOf(contig, r) << ' '
         << AlignStartOf(contig, r) << '\n';
  }
  for (std::size_t s = 0; s < contig.mBaseSegments.size(); ++s) {
    check.Segment(s);
    const BaseSegment& segment = contig.mBaseSegments[s];
    text << "BS " << segment.mStart << ' ' << segment.mEnd << ' ' << segment.mReadName << '\n';
  }
  text << '\n';
  for (std::size_t r = 0; r < contig.mReads.size(); ++r) {
    check.ReadSection(r);
    WriteRead(text, contig, r);
  }
  text << '\n';
  text.Finish();
  return check.Problem();
}

}  // namespace

void output::WriteAce(Contig& contig, std::ostream& os) {
  RebuildUnsoundSegments(contig);
  if (contig.mAlignStart.size() != contig.mReads.size())
    std::cerr << "ERROR mAlignStart.size()=" << contig.mAlignStart.size()
              << " mReads.size()=" << contig.mReads.size() << "\n";
  WarnStoredCount(contig, "mNumPaddedBases", contig.mNumPaddedBases, contig.Sequence::size());
  WarnStoredCount(contig, "mNumReads", contig.mNumReads, contig.mReads.size());
  std::cerr.flush();
  const std::string problem = WriteBlock(os, contig);
  if (!problem.empty())
    std::cerr << "WARNING: " << contig.mName << " will not read back as written: " << problem
              << std::endl;
}

void Contig::WriteAce(std::ostream& os) {
  RunGuarded("WriteAce", [&] { output::WriteAce(*this, os); });
}
