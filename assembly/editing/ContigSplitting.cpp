// Splitting a contig: reads moved into a new contig, both contigs rebuilt,
// and the three-way split at two columns built on it. Reads picked by column
// move by read index, whatever their names; reads a caller names move as
// their names are resolved once, so the read copied is the read removed.
#include <cstddef>
#include <iostream>
#include <string>
#include <utility>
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

// A split's contigs as built aside: the contig with the moved reads gone,
// and the new contig holding them.
struct Moved {
  Contig rest;
  Contig piece;
};

// Moves `reads` of `rest` into a piece built from newContig, rebuilds both,
// and reports as the split does; the new contig's debug copy is written on
// the way.
Moved MoveIntoNewContig(Contig rest, const std::vector<std::size_t>& reads,
                        const Contig& newContig) {
  const int first = editing::ChangePoints(rest, reads).first;
  int end = 0;
  Contig piece = editing::StartPiece(rest, reads, newContig, end);
  consensuscalling::RecomputeRange(piece, 0, end);
  SetCounts(piece);
  std::cout << piece.mName << "\tNewC size=" << piece.size() << " NumReads: " << piece.mReads.size()
            << std::endl;
  consensuscalling::RebuildBaseSegments(piece);
  editing::WriteDebugCopy(piece);

  editing::TakeOut(rest, editing::Marks(rest, reads), reads.size());
  SetCounts(rest);
  std::cout << rest.mName << "\tsize=" << rest.size() << " NumReads: " << rest.mReads.size()
            << std::endl;
  RecomputeFrom(rest, first);
  std::cout << "After compute consensus: " << rest.mName << "\tsize=" << rest.size()
            << " NumReads: " << rest.mReads.size() << std::endl;
  return {std::move(rest), std::move(piece)};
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
  Moved moved = MoveIntoNewContig(contig, reads, newContig);
  std::swap(contig, moved.rest);
  std::swap(newContig, moved.piece);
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
  Contig rest = contig;
  std::vector<bool> erased = editing::Marks(rest, reads);
  const std::size_t count = reads.size() + editing::MarkRemovals(rest, remove, erased, false);
  editing::TakeOut(rest, erased, count);
  SetCounts(rest);
  RecomputeFrom(rest, from);
  std::swap(contig, rest);
  std::swap(newContig, piece);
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
  // The right piece is taken off before the middle one; the contigs take
  // their places once both are built.
  Moved moved{contig, right};
  if (!sets.right.empty()) {
    Contig named = right;
    named.mName = contig.mName + "R";
    moved = MoveIntoNewContig(std::move(moved.rest), sets.right, named);
  }
  Contig middlePiece = middle;
  if (!sets.middle.empty()) {
    Contig named = middle;
    named.mName = contig.mName + "M";
    Moved next =
        MoveIntoNewContig(std::move(moved.rest), AfterRemovalOf(sets.middle, sets.right), named);
    moved.rest = std::move(next.rest);
    middlePiece = std::move(next.piece);
  }
  moved.rest.mName += "L";
  std::swap(contig, moved.rest);
  std::swap(right, moved.piece);
  std::swap(middle, middlePiece);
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
