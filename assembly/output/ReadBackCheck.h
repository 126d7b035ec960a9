// Whether the ACE block the writer gives a contig reads back as written. The
// reader finds a record by its two-letter key anywhere in a line (the first
// occurrence of the key, followed by a blank, TAB, line feed or the line's
// end), ends a run of bases at a blank line, cuts a line at a NUL, takes a
// carriage return before the line feed as part of the line end and stops
// reading at a line longer than 299,999 characters; names and numbers are
// words between blanks. The whole-file reader counts only the contigs that
// have a consensus, so a block without one reads back short of a contig.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "AceFile.h"

namespace acereadback {

// Checks the parts of a contig's block in the order they are written, each
// just before it is written, while its text is at hand; keeps the first
// problem found, as text, and looks no further. The block is taken to stand
// between blocks that read back.
class BlockCheck {
 public:
  explicit BlockCheck(const Contig& contig) : mContig(contig) {}

  void ContigLine();                   // the CO line and the consensus
  void AlignedRead(std::size_t read);  // its AF line
  void Segment(std::size_t segment);   // its BS line
  void ReadSection(std::size_t read);  // its RD line, bases, QA and DS lines

  // Why the block would read back otherwise; empty when it reads back as
  // written.
  const std::string& Problem() const { return mProblem; }

 private:
  void Keep(std::optional<std::string> problem);

  const Contig& mContig;
  std::string mProblem;
};

}  // namespace acereadback
