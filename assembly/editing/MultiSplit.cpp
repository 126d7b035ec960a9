// Splitting one contig at several regions in turn, keeping or discarding the
// pieces by length and template coverage.
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AnalysisSteps.h"
#include "AssemblyStatistics.h"
#include "ContigIndexes.h"
#include "EditingSteps.h"
#include "QualitySteps.h"

namespace {

// CleanInitFromContigs as a step of the split: out of memory it throws, so
// that the split is abandoned as a whole.
void RebuildIndexAndStatistics(AceFile& assembly) {
  qualities::BuildReadHash(assembly);
  assemblystatistics::ComputeAll(assembly);
}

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
  return !piece.empty() && !(analysis::TemplateCoverIsZero(piece) && piece.size() < minLength);
}

// Room for two more contigs, so that appending the pieces of a split cannot
// fail once their reads have left the split contig; it grows at least
// twofold when it runs out.
void KeepRoomForPieces(AceFile& assembly) {
  const std::size_t held = assembly.std::vector<Contig>::size();
  if (assembly.capacity() < held + 2) assembly.reserve(std::max(held + 2, 2 * held));
}

// Appends a middle or right piece that is worth keeping, after announcing
// it; its index, or -1 when it is not kept.
int AppendIfKept(AceFile& assembly, Contig& piece, int minLength, const char* announcement) {
  if (!WorthKeeping(piece, minLength)) return -1;
  std::cout << announcement << piece.mName << std::endl;
  assembly.push_back(std::move(piece));
  return assembly.size() - 1;
}

// A split ended on the way: the pieces that hold reads join the assembly as
// they are, so that no read moved out of the split contig is lost.
void KeepPiecesWithReads(AceFile& assembly, Contig& middle, Contig& right) noexcept {
  for (Contig* piece : {&middle, &right})
    if (!piece->mReads.empty()) assembly.push_back(std::move(*piece));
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

void DeleteDiscarded(AceFile& assembly, std::vector<QueuedPiece>& discarded) {
  for (std::size_t q = 0; q < discarded.size(); ++q) {
    const QueuedPiece& piece = discarded[q];
    std::cout << "\tDeleting " << piece.name << "..." << std::flush;
    if (piece.index < 0) {
      std::cerr << "ERROR: Trying to delete contig " << piece.name << " " << -1 << " out of "
                << assembly.size() << std::endl;
      continue;
    }
    const int removed = piece.index;
    assembly.erase(assembly.begin() + removed);
    FollowRemoval(discarded, q + 1, removed);
    RebuildIndexAndStatistics(assembly);
    std::cout << "done." << std::endl;
  }
}

// A split abandoned part-way keeps the pieces built until then, in the
// assembly; the discarded left pieces are deleted only once every region is
// split.
void SplitAtRegions(AceFile& assembly, int minLength, int c, std::vector<int>& starts,
                    std::vector<int>& ends) {
  if (!editing::CheckContigIndex(assembly, c, "MultiSplitContig")) return;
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
    KeepRoomForPieces(assembly);
    Contig middle;
    Contig right;
    int middleIndex = -1;
    int rightIndex = -1;
    try {
      {
        // Appending a piece may move every contig: this reference ends first.
        Contig& split = assembly[held];
        // A split refused has changed nothing: its region is skipped as one
        // that lies in no piece.
        if (!editing::SplitContig(split, starts[k], ends[k], middle, right, "MultiSplitContig"))
          continue;
        std::cout << "\tC.size=" << split.size() << "\tNewC1.size=" << middle.size()
                  << "\tNewC2.size()=" << right.size() << std::endl;
        std::cout << "\tCreads=" << split.mReads.size() << "\tNewC1reads=" << middle.mReads.size()
                  << "\tNewC2Reads=" << right.mReads.size() << std::endl;
        if (!WorthKeeping(split, minLength)) discarded.push_back({split.mName, held});
      }
      middleIndex = AppendIfKept(assembly, middle, minLength, "\tAdd C1 ");
      rightIndex = AppendIfKept(assembly, right, minLength, "\tAdd C2 ");
    } catch (...) {
      KeepPiecesWithReads(assembly, middle, right);
      throw;
    }
    RebuildIndexAndStatistics(assembly);
    // The left candidate is the contig first given, wherever region k lay.
    editing::AdjustSplitPoints(assembly, static_cast<int>(k), c, middleIndex, rightIndex, starts,
                               ends, regionContigs);
  }
  DeleteDiscarded(assembly, discarded);
}

}  // namespace

void AceFile::MultiSplitContig(int minLength, int c, std::vector<int>& starts,
                               std::vector<int>& ends) {
  RunGuarded("MultiSplitContig", [&] { SplitAtRegions(*this, minLength, c, starts, ends); });
}
