// Moving reads, picked by read index, out of a contig into a new contig.
#include "ReadMoving.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "BatchRemoval.h"
#include "ConsensusBound.h"
#include "EditingSteps.h"
#include "NamedReads.h"
#include "ReadArrays.h"
#include "ReadColumns.h"
#include "ReadCopy.h"
#include "ReadMaps.h"

// The pieces and the contig left take their places by swaps, which must not
// fail.
static_assert(std::is_nothrow_move_constructible_v<Contig> &&
                  std::is_nothrow_move_assignable_v<Contig>,
              "contigs move without allocating");

namespace editing {

namespace {

// A name of `reads` that another of them, or a read of the destination,
// carries too.
bool NamesRepeat(const Contig& source, const std::vector<std::size_t>& reads,
                 const Contig& destination) {
  std::unordered_set<std::string_view> names;
  for (const Sequence& read : destination.mReads) names.insert(read.mName);
  for (const std::size_t r : reads)
    if (!names.insert(source.mReads[r].mName).second) return true;
  return false;
}

}  // namespace

void AppendCopies(const Contig& source, const std::vector<std::size_t>& reads, Contig& destination,
                  std::int64_t startShift) {
  const bool repeated = NamesRepeat(source, reads, destination);
  // Every copy is made, and room for all, before the first is appended.
  std::vector<readarrays::ReadEntries> copies;
  copies.reserve(reads.size());
  readarrays::ReadArraySet arrays = readarrays::kPlacement;
  for (const std::size_t r : reads) {
    copies.push_back(CopyEntries(source, r, startShift));
    arrays |= ArraysWritten(copies.back());
  }
  ReserveAppends(destination, arrays, copies.size());
  const std::size_t first = destination.mReads.size();
  for (readarrays::ReadEntries& copy : copies) AppendCopy(destination, std::move(copy));

  if (reads.empty()) return;
  if (repeated) {
    // What the copies would have left besides the maps.
    destination.mBaseSegments.assign(1, BaseSegment{0, 0, source.mReads[reads.back()].mName});
    destination.mTrimStart = 0;
    destination.mTrimEnd = 0;
    RebuildReadMaps(destination);
    return;
  }
  try {
    for (std::size_t c = 0; c < reads.size(); ++c)
      EnterReadCopy(source, reads[c], destination, first + c);
  } catch (...) {
    ClearReadMaps(destination);
    throw;
  }
}

Contig StartPiece(const Contig& source, const std::vector<std::size_t>& reads,
                  const Contig& newContig, int& end) {
  const std::int64_t columns = PieceColumns(source, reads, newContig);
  Contig piece = newContig;
  AppendCopies(source, reads, piece);
  int minStart = 0;
  int maxStart = 0;
  ShiftAlignStarts(piece, 0, minStart, maxStart);
  end = static_cast<int>(std::min<std::int64_t>(columns, std::numeric_limits<int>::max()) - 1);
  ResizeConsensus(piece, end + 1);
  return piece;
}

std::int64_t PieceColumns(const Contig& source, const std::vector<std::size_t>& reads,
                          const Contig& newContig) {
  using namespace consensusbound;
  return Span(ReadsAfterCopies(newContig, source, reads, 0), Layout::kFromSmallestStart).columns;
}

bool PieceFits(const char* operation, const std::string& what, const Contig& source,
               const std::vector<std::size_t>& reads, const Contig& newContig) {
  return consensusbound::Fits(operation, what, PieceColumns(source, reads, newContig),
                              consensusbound::HeldBy(source) + consensusbound::HeldBy(newContig));
}

void TakeOut(Contig& contig, const std::vector<bool>& erased, std::size_t count) {
  if (count == 0) return;
  EraseMarkedReads(contig, erased, count);
  RebuildReadMaps(contig);
}

std::vector<bool> Marks(const Contig& contig, const std::vector<std::size_t>& reads) {
  std::vector<bool> marks(contig.mReads.size(), false);
  for (const std::size_t r : reads) marks[r] = true;
  return marks;
}

std::vector<std::size_t> MentionedReads(const Contig& contig,
                                        const std::vector<std::string>& names) {
  // The reads of each name with a valid index entry, gathered in one pass
  // over the reads, the indexed one put last so that the first mention takes
  // it.
  struct ReadsLeft {
    std::size_t indexed;
    std::vector<std::size_t> reads;
  };
  std::unordered_map<std::string_view, ReadsLeft> left;
  for (const std::string& name : names)
    if (const std::optional<std::size_t> indexed = IndexedRead(contig, name))
      left.try_emplace(name, ReadsLeft{*indexed, {}});
  for (std::size_t r = 0; r < contig.mReads.size(); ++r) {
    const auto found = left.find(contig.mReads[r].mName);
    if (found != left.end()) found->second.reads.push_back(r);
  }
  for (auto& entry : left) {
    std::vector<std::size_t>& reads = entry.second.reads;
    const auto at = std::find(reads.begin(), reads.end(), entry.second.indexed);
    std::rotate(at, at + 1, reads.end());
  }
  std::vector<std::size_t> taken;
  for (const std::string& name : names) {
    const auto found = left.find(name);
    if (found == left.end() || found->second.reads.empty()) {
      std::cout << "Can't move " << name << " Doesn't exist." << std::endl;
      continue;
    }
    taken.push_back(found->second.reads.back());
    found->second.reads.pop_back();
  }
  return taken;
}

}  // namespace editing
