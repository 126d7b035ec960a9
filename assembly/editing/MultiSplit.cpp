// Splitting one contig at several regions in turn, keeping or discarding the
// pieces by length and template coverage.
#include <cstddef>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "ContigIndexes.h"

namespace {

// A discarded left piece: the name it had when queued, and where it stands.
// Pieces are followed by index rather than found again by name: a later split
// appends letters to the name, and another contig's name may contain it.
struct QueuedPiece {
  std::string name;
  int index;  // -1 once the piece is gone
};

// A piece is kept unless it has no columns, or is shorter than minLength
// with no template cover.
bool WorthKeeping(Contig& piece, int minLength) {
  return !piece.empty() && !(piece.TemplateCoverIsZero() && piece.size() < minLength);
}

// Appends a middle or right piece that is worth keeping, after announcing
// it; its index, or -1 when it is not kept.
int AppendIfKept(AceFile& assembly, Contig piece, int minLength, const char* announcement) {
  if (!WorthKeeping(piece, minLength)) return -1;
  std::cout << announcement << piece.mName << std::endl;
  assembly.push_back(std::move(piece));
  return assembly.size() - 1;
}

// Indexes of the pieces still queued after the contig at `removed` went.
void FollowRemoval(std::vector<QueuedPiece>& queued, std::size_t from, int removed) {
  for (std::size_t q = from; q < queued.size(); ++q) {
    if (queued[q].index == removed)
      queued[q].index = -1;
    else if (queued[q].index > removed)
      --queued[q].index;
  }
}

}  // namespace

void AceFile::MultiSplitContig(int minLength, int c, std::vector<int>& starts,
                               std::vector<int>& ends) {
  if (!editing::CheckContigIndex(*this, c, "MultiSplitContig")) return;
  if (ends.size() < starts.size()) {
    std::cerr << "ERROR: MultiSplitContig given " << starts.size() << " starts and " << ends.size()
              << " ends" << std::endl;
    return;
  }
  std::vector<int> regionContigs(starts.size(), c);
  std::vector<QueuedPiece> discarded;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const int held = regionContigs[k];
    if (held < 0) continue;
    Contig middle;
    Contig right;
    {
      // Appending a piece may move every contig: this reference ends first.
      Contig& split = (*this)[held];
      split.SplitContig(starts[k], ends[k], middle, right);
      std::cout << "\tC.size=" << split.size() << "\tNewC1.size=" << middle.size()
                << "\tNewC2.size()=" << right.size() << std::endl;
      std::cout << "\tCreads=" << split.mReads.size() << "\tNewC1reads=" << middle.mReads.size()
                << "\tNewC2Reads=" << right.mReads.size() << std::endl;
      if (!WorthKeeping(split, minLength)) discarded.push_back({split.mName, held});
    }
    const int middleIndex = AppendIfKept(*this, std::move(middle), minLength, "\tAdd C1 ");
    const int rightIndex = AppendIfKept(*this, std::move(right), minLength, "\tAdd C2 ");
    CleanInitFromContigs();
    // The left candidate is the contig first given, wherever region k lay.
    AdjustSplitPoints(static_cast<int>(k), c, middleIndex, rightIndex, starts, ends, regionContigs);
  }

  for (std::size_t q = 0; q < discarded.size(); ++q) {
    const QueuedPiece& piece = discarded[q];
    std::cout << "\tDeleting " << piece.name << "..." << std::flush;
    if (piece.index < 0) {
      std::cerr << "ERROR: Trying to delete contig " << piece.name << " " << -1 << " out of "
                << size() << std::endl;
      continue;
    }
    const int removed = piece.index;
    erase(begin() + removed);
    FollowRemoval(discarded, q + 1, removed);
    CleanInitFromContigs();
    std::cout << "done." << std::endl;
  }
}
