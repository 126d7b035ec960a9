// Splitting a contig: reads moved into a new contig, both contigs rebuilt,
// and the three-way split at two columns built on it. Reads picked by column
// move by read index, whatever their names; reads a caller names move as
// their names are resolved once, so the read copied is the read removed.
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "BatchRemoval.h"
#include "ChangePoints.h"
#include "ConsensusCalling.h"
#include "DebugCopy.h"
#include "EditingSteps.h"
#include "NamedReads.h"
#include "ReadArrays.h"
#include "ReadMoving.h"
#include "ReadSets.h"

namespace {

// Moving reads of a contig into the contig itself would copy them onto the
// list being read and then remove them again.
bool IsItself(const char* operation, const Contig& contig, const Contig& newContig) {
  if (&contig != &newContig) return false;
  std::cerr << "ERROR: " << operation << ": " << contig.mName
            << " cannot take its own reads as the new contig." << std::endl;
  return true;
}

// The new contig of the SplitContigRight forms, as a refusal names it.
std::string NewContigOf(const Contig& contig) { return "the new contig of " + contig.mName; }

void SetCounts(Contig& contig) {
  contig.mNumPaddedBases = contig.size();
  contig.mNumReads = static_cast<int>(contig.mReads.size());
}

// Recomputes the columns from `from` on, drops the trailing pads and rebuilds
// the base segments.
void RecomputeFrom(Contig& contig, int from) {
  if (contig.size() > 0) {
    consensuscalling::RecomputeRange(contig, from, contig.size() - 1);
    editing::TrimPadTail(contig);
  }
  consensuscalling::RebuildBaseSegments(contig);
}

// The change-point search's line for each mention of a name that the index
// does not place.
void ReportUnplacedNames(const Contig& contig, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::optional<std::size_t> read = editing::IndexedRead(contig, name);
    if (!read || !readarrays::HasEntries(contig, static_cast<int>(*read), readarrays::kAlignStart))
      std::cerr << "ERROR: mReadIdxMap does not contain " << name << std::endl;
  }
}

// Moves `reads` of the contig into newContig, rebuilds both, and reports as
// the split does; the new contig's debug copy is written on the way.
void MoveIntoNewContig(Contig& contig, const std::vector<std::size_t>& reads, Contig& newContig) {
  const int first = editing::ChangePoints(contig, reads).first;
  int end = 0;
  Contig piece = editing::StartPiece(contig, reads, newContig, end);
  consensuscalling::RecomputeRange(piece, 0, end);
  SetCounts(piece);
  std::cout << piece.mName << "\tNewC size=" << piece.size() << " NumReads: " << piece.mReads.size()
            << std::endl;
  consensuscalling::RebuildBaseSegments(piece);
  editing::WriteDebugCopy(piece);

  editing::TakeOut(contig, editing::Marks(contig, reads), reads.size(), piece, newContig);
  SetCounts(contig);
  std::cout << contig.mName << "\tsize=" << contig.size() << " NumReads: " << contig.mReads.size()
            << std::endl;
  RecomputeFrom(contig, first);
  std::cout << "After compute consensus: " << contig.mName << "\tsize=" << contig.size()
            << " NumReads: " << contig.mReads.size() << std::endl;
}

// The indexes of `reads` once the reads of `gone` left; both ascending.
std::vector<std::size_t> AfterRemovalOf(const std::vector<std::size_t>& reads,
                                        const std::vector<std::size_t>& gone) {
  std::vector<std::size_t> moved;
  std::size_t below = 0;
  for (const std::size_t r : reads) {
    while (below < gone.size() && gone[below] < r) ++below;
    moved.push_back(r - below);
  }
  return moved;
}

// The named reads move into newContig; an absent name is reported by the
// change-point search and the copy alike, and stays out of both contigs'
// changes.
void MoveNamedReads(Contig& contig, const std::vector<std::string>& names, Contig& newContig) {
  constexpr char kOperation[] = "SplitContigRight";
  if (IsItself(kOperation, contig, newContig)) return;
  editing::WarnAmbiguousNames(contig, names);
  ReportUnplacedNames(contig, names);
  const std::vector<std::size_t> reads = editing::MentionedReads(contig, names);
  if (!editing::PieceFits(kOperation, NewContigOf(contig), contig, reads, newContig)) return;
  MoveIntoNewContig(contig, reads, newContig);
}

// The reads of `move` go into newContig, named the contig name followed by
// "A"; those of `remove` are dropped.
void MoveAndDropNamedReads(Contig& contig, const std::vector<std::string>& remove,
                           const std::vector<std::string>& move, int from, Contig& newContig) {
  constexpr char kOperation[] = "SplitContigRight";
  if (IsItself(kOperation, contig, newContig)) return;
  std::vector<std::string> named = move;
  named.insert(named.end(), remove.begin(), remove.end());
  editing::WarnAmbiguousNames(contig, named);
  const std::vector<std::size_t> reads = editing::MentionedReads(contig, move);
  if (!editing::PieceFits(kOperation, NewContigOf(contig), contig, reads, newContig)) return;
  int end = 0;
  Contig piece = editing::StartPiece(contig, reads, newContig, end);
  piece.mName = contig.mName + "A";
  std::cout << "newRight=" << end << std::endl;
  consensuscalling::RecomputeRange(piece, 0, end);
  SetCounts(piece);
  consensuscalling::RebuildBaseSegments(piece);

  // The reads to drop are found among those the moves leave.
  std::vector<bool> erased = editing::Marks(contig, reads);
  const std::size_t count = reads.size() + editing::MarkRemovals(contig, remove, erased, false);
  editing::TakeOut(contig, erased, count, piece, newContig);
  SetCounts(contig);
  RecomputeFrom(contig, from);
}

}  // namespace

bool editing::SplitContig(Contig& contig, int a, int b, Contig& middle, Contig& right,
                          const char* operation) {
  if (IsItself(operation, contig, middle) || IsItself(operation, contig, right)) return false;
  // One contig cannot take both pieces: the middle reads would land among the
  // right ones, at the columns of the right piece.
  if (&middle == &right) {
    std::cerr << "ERROR: " << operation << ": the middle and right pieces of " << contig.mName
              << " are one contig." << std::endl;
    return false;
  }
  const ReadSets sets = PickReadSets(contig, a, b);
  // Both pieces are measured before either is built, against the contig as
  // it stands: the middle reads keep their columns when the right ones go.
  if ((!sets.right.empty() &&
       !PieceFits(operation, "the right piece of " + contig.mName, contig, sets.right, right)) ||
      (!sets.middle.empty() &&
       !PieceFits(operation, "the middle piece of " + contig.mName, contig, sets.middle, middle)))
    return false;
  std::cout << "\t" << contig.mName << "\tSplitContig: " << a << "\t" << b << "\t"
            << sets.left.size() << "\t" << sets.middle.size() << "\t" << sets.right.size()
            << std::endl;
  // The right piece is taken off before the middle one.
  if (!sets.right.empty()) {
    right.mName = contig.mName + "R";
    MoveIntoNewContig(contig, sets.right, right);
  }
  if (!sets.middle.empty()) {
    middle.mName = contig.mName + "M";
    MoveIntoNewContig(contig, AfterRemovalOf(sets.middle, sets.right), middle);
  }
  contig.mName += "L";
  return true;
}

void Contig::SplitContigRight(std::vector<std::string>& names, Contig& newContig) {
  RunGuarded("SplitContigRight", [&] { MoveNamedReads(*this, names, newContig); });
}

void Contig::SplitContigRight(std::vector<std::string>& remove, std::vector<std::string>& move,
                              int from, int, Contig& newContig) {
  RunGuarded("SplitContigRight",
             [&] { MoveAndDropNamedReads(*this, remove, move, from, newContig); });
}

void Contig::SplitContig(int a, int b, Contig& middle, Contig& right) {
  RunGuarded("SplitContig",
             [&] { editing::SplitContig(*this, a, b, middle, right, "SplitContig"); });
}
