// Random sequences of contig edits on the contigs of an ACE text: removing,
// copying and appending reads, copying contigs and consensus columns,
// shifting, trimming, reverse-complementing, merging, splitting and removing
// tails. After every step the contigs must hold together: per-read arrays,
// read-name index and template maps agree as far as they did before, no
// character of code 0 appears in a consensus that had none, reads split off
// or merged are neither lost nor doubled, whatever their names, no piece or
// merged contig is longer than 2^24 columns or the contigs it came from hold,
// and the
// one-pass tail removal takes exactly the reads that reach out (ending where
// one RemoveRead per read does when every read has a name of its own).
//
// The input is the ACE text followed by the edits: its last byte counts them
// and up to twelve bytes per edit before it choose them, so every ACE file is
// a seed as it stands.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "ColumnBounds.h"
#include "ConsensusBound.h"
#include "ContigComparison.h"
#include "OutputCapture.h"
#include "ReadArrayChecks.h"
#include "ReadArrays.h"

namespace {

using readarrays::Stage;

constexpr int kMaxEdits = 8;
constexpr std::size_t kBytesPerEdit = 12;
constexpr std::size_t kMaxContigs = 16;
// Edits stop once the contigs hold this many columns in all: a split or merge
// may build up to 2^24 columns, and sixteen such pieces with their copies
// would pass libFuzzer's memory limit without finding anything new.
constexpr std::int64_t kColumnBudget = std::int64_t{1} << 22;

[[noreturn]] void Fail(const std::string& what, const Contig& contig) {
  std::fprintf(stderr, "contig %s: %s\n", contig.mName.c_str(), what.c_str());
  std::abort();
}

// What an edit is given to build from: a contig's columns and the bases of
// its reads. No consensus a split or merge builds is longer than 2^24
// columns, or else than what its contigs hold plus the one column a piece
// without reads takes (a merge's offset counts for nothing); reads placed
// farther apart are refused.
std::int64_t Held(const Contig& contig) {
  std::int64_t held = static_cast<std::int64_t>(contig.Sequence::size());
  for (const Sequence& read : contig.mReads) held += static_cast<std::int64_t>(read.size());
  return held;
}

bool LongerThanAllowed(const Contig& built, std::int64_t held) {
  return built.size() > std::max(consensusbound::kAlwaysFits, held + 1);
}

bool HasNul(const Contig& contig) {
  return std::find(contig.begin(), contig.end(), '\0') != contig.end();
}

// One contig of the working set with what it is known to keep.
struct Piece {
  Contig contig;
  // The agreement the contig had when the run began, kept by every edit.
  std::optional<Stage> stage;
  bool hadNul = false;
};

void Check(const Piece& piece) {
  if (piece.stage) {
    const std::string found = readarrays::FirstDisagreement(piece.contig, *piece.stage);
    if (!found.empty()) Fail(found, piece.contig);
  }
  if (!piece.hadNul && HasNul(piece.contig)) Fail("a base of code 0", piece.contig);
}

std::optional<Stage> Agreement(const Contig& contig) {
  if (readarrays::FirstDisagreement(contig, Stage::kComplete).empty()) return Stage::kComplete;
  if (readarrays::FirstDisagreement(contig, Stage::kAsRead).empty()) return Stage::kAsRead;
  return std::nullopt;
}

// The weaker of two agreements, none when either has none.
std::optional<Stage> Weaker(std::optional<Stage> a, std::optional<Stage> b) {
  if (!a || !b) return std::nullopt;
  return *a == Stage::kComplete ? b : a;
}

std::set<std::string> Names(const Contig& contig) {
  std::set<std::string> names;
  for (const Sequence& read : contig.mReads) names.insert(read.mName);
  return names;
}

// Every read has a name of its own, and the index gives that read for it.
bool IndexedOneByOne(const Contig& contig) {
  std::set<std::string> names;
  for (std::size_t r = 0; r < contig.mReads.size(); ++r) {
    const std::string& name = contig.mReads[r].mName;
    const auto entry = contig.mReadIdxMap.find(name);
    if (!names.insert(name).second || entry == contig.mReadIdxMap.end() ||
        entry->second != static_cast<int>(r))
      return false;
  }
  return true;
}

// The names of the reads RemoveTails(a, b) keeps and takes, in read order:
// it takes each placed read that reaches left of a or to b and beyond and
// has no good mate.
struct TailSplit {
  std::vector<std::string> kept;
  std::vector<std::string> gone;
};

TailSplit SplitByTails(Contig contig, int a, int b) {
  TailSplit split;
  const int placed = readarrays::ReadsWithEntries(contig, readarrays::kAlignStart);
  for (int r = 0; r < static_cast<int>(contig.mReads.size()); ++r) {
    const std::string& name = contig.mReads[r].mName;
    bool out = false;
    if (r < placed) {
      const std::int64_t first = std::int64_t{contig.mAlignStart[r]} - 1;
      const std::int64_t last = first + static_cast<std::int64_t>(contig.mReads[r].size()) - 1;
      out = (first < a || last >= b) && !contig.HasGoodMateInContig(name);
    }
    (out ? split.gone : split.kept).push_back(name);
  }
  return split;
}

bool SharesAName(const Contig& a, const Contig& b) {
  const std::set<std::string> names = Names(a);
  for (const Sequence& read : b.mReads)
    if (names.count(read.mName) != 0) return true;
  return false;
}

// 'U' and 'C' come back; any other flag of a read becomes 'C' and then 'U'.
// Flags beyond the reads are left alone.
bool SameFlags(const Contig& before, const Contig& after) {
  if (before.mComplement.size() != after.mComplement.size()) return false;
  for (std::size_t r = 0; r < before.mComplement.size(); ++r) {
    const char flag = before.mComplement[r];
    const char expected = r >= before.mReads.size() || flag == 'C' ? flag : 'U';
    if (after.mComplement[r] != expected) return false;
  }
  return true;
}

template <class Map>
void SameEntries(const Map& a, const Map& b, const Contig& contig) {
  using Entry = std::pair<typename Map::key_type, typename Map::mapped_type>;
  if (std::multiset<Entry>(a.begin(), a.end()) != std::multiset<Entry>(b.begin(), b.end()))
    Fail("CopyContig: the maps hold other entries", contig);
}

class Editor {
 public:
  Editor(FuzzedDataProvider& input, std::vector<Piece>& pieces) : mIn(input), mPieces(pieces) {}

  void Step() {
    switch (mIn.ConsumeIntegralInRange(0, 13)) {
      case 0:
        RemoveRead();
        break;
      case 1:
        CopyRead();
        break;
      case 2:
        CopyContig();
        break;
      case 3:
        ShiftAlignStarts();
        break;
      case 4:
        CopyConsensus();
        break;
      case 5:
        Pick().contig.TrimPadTail();
        break;
      case 6:
        ReverseComplement();
        break;
      case 7:
        Merge();
        break;
      case 8:
        ChangePointsAndReadSets();
        break;
      case 9:
        Split();
        break;
      case 10:
        MoveAndDrop();
        break;
      case 11:
        RemoveTails();
        break;
      case 12:
        AddReads();
        break;
      default:
        RefreshTemplates();
        break;
    }
    for (const Piece& piece : mPieces) Check(piece);
  }

 private:
  Piece& Pick() { return mPieces[mIn.ConsumeIntegralInRange<std::size_t>(0, mPieces.size() - 1)]; }

  int Column(const Contig& contig) {
    return mIn.ConsumeIntegralInRange(-20, std::max(contig.size(), 0) + 20);
  }

  // A read name of the contig, or now and then one it does not hold.
  std::string Name(const Contig& contig) {
    const std::size_t reads = contig.mReads.size();
    const std::size_t pick = mIn.ConsumeIntegralInRange<std::size_t>(0, reads);
    return pick < reads ? contig.mReads[pick].mName : "absent read";
  }

  std::vector<std::string> SomeNames(const Contig& contig) {
    std::vector<std::string> names;
    for (int n = mIn.ConsumeIntegralInRange(0, 6); n > 0; --n) names.push_back(Name(contig));
    return names;
  }

  void RemoveRead() {
    Piece& piece = Pick();
    piece.contig.RemoveRead(Name(piece.contig));
  }

  // Into a contig that does not hold the name yet: the maps are keyed by
  // read name, so a second read of one name could not keep its own template.
  void CopyRead() {
    Piece& from = Pick();
    Piece& to = Pick();
    const std::string name = Name(from.contig);
    if (Names(to.contig).count(name) != 0) return;
    from.contig.CopyRead(to.contig, name);
    to.stage = Weaker(to.stage, from.stage);
  }

  // Every member but the destination's own few equals the source's.
  void CopyContig() {
    Piece& from = Pick();
    Contig copy;
    from.contig.CopyContig(copy);
    copy.mLineWidth = from.contig.mLineWidth;
    copy.mMinAlignStart = from.contig.mMinAlignStart;
    copy.mMaxAlignStart = from.contig.mMaxAlignStart;
    copy.mPadded2Depadded = from.contig.mPadded2Depadded;
    copy.mDepadded2Padded = from.contig.mDepadded2Padded;
    // The maps are refilled entry by entry, so their bucket counts and the
    // order within a template's run may differ: they hold the same entries.
    SameEntries(from.contig.mTemplateReads, copy.mTemplateReads, from.contig);
    SameEntries(from.contig.mReadTemplate, copy.mReadTemplate, from.contig);
    SameEntries(from.contig.mReadDirection, copy.mReadDirection, from.contig);
    SameEntries(from.contig.mReadIdxMap, copy.mReadIdxMap, from.contig);
    copy.mTemplateReads = from.contig.mTemplateReads;
    copy.mReadTemplate = from.contig.mReadTemplate;
    copy.mReadDirection = from.contig.mReadDirection;
    copy.mReadIdxMap = from.contig.mReadIdxMap;
    const std::string difference = testsupport::FirstDifference(copy, from.contig);
    if (!difference.empty()) Fail("CopyContig: " + difference, from.contig);
  }

  void ShiftAlignStarts() {
    Piece& piece = Pick();
    int minStart = 0;
    int maxStart = 0;
    piece.contig.FixupAlignStarts(mIn.ConsumeIntegralInRange(-50, 50), minStart, maxStart);
  }

  void CopyConsensus() {
    Piece& to = Pick();
    Piece& from = Pick();
    const int pos = mIn.ConsumeIntegralInRange(-5, 200);
    const int first = Column(from.contig);
    const int last = first + mIn.ConsumeIntegralInRange(-3, 200);
    to.contig.CopyConsensus(pos, from.contig, first, last);
    to.hadNul = to.hadNul || from.hadNul;
  }

  // Twice gives every read back as it was.
  void ReverseComplement() {
    Piece& piece = Pick();
    if (!Bounded(piece.contig)) return;
    const Contig before = piece.contig;
    piece.contig.ReverseComplementContig();
    if (!mIn.ConsumeBool()) return;
    Check(piece);
    piece.contig.ReverseComplementContig();
    const Contig& after = piece.contig;
    if (after.mAlignStart != before.mAlignStart) Fail("twice reversed: other starts", after);
    if (after.mReadQuality != before.mReadQuality) Fail("twice reversed: other qualities", after);
    if (!SameFlags(before, after)) Fail("twice reversed: other flags", after);
    for (std::size_t r = 0; r < before.mReads.size(); ++r) {
      if (!testsupport::detail::SameSequence(piece.contig.mReads[r], before.mReads[r]))
        Fail("reverse-complementing twice changed read " + before.mReads[r].mName, piece.contig);
    }
  }

  // The other contig's reads join this one; the other is used up.
  void Merge() {
    if (mPieces.size() < 2) return;
    const std::size_t a = mIn.ConsumeIntegralInRange<std::size_t>(0, mPieces.size() - 1);
    const std::size_t b = mIn.ConsumeIntegralInRange<std::size_t>(0, mPieces.size() - 1);
    Piece& into = mPieces[a];
    Piece& other = mPieces[b];
    const int offset = mIn.ConsumeIntegralInRange(-50, 2000);
    if (a == b) {
      into.contig.MergeContigRight(other.contig, offset);
      return;
    }
    // Every read is copied, whatever its name; a name on both sides makes the
    // name-keyed maps disagree by design.
    const std::size_t reads = into.contig.mReads.size() + other.contig.mReads.size();
    const bool shared = SharesAName(into.contig, other.contig);
    const std::int64_t held = Held(into.contig) + Held(other.contig);
    const Contig intoBefore = into.contig;
    const Contig otherBefore = other.contig;
    into.contig.MergeContigRight(other.contig, offset);
    if (into.contig.mReads.size() != reads) {
      // Refused: reads placed farther apart than the two contigs hold.
      if (!testsupport::FirstDifference(into.contig, intoBefore).empty() ||
          !testsupport::FirstDifference(other.contig, otherBefore).empty())
        Fail("a refused merge changed a contig", into.contig);
      return;
    }
    if (LongerThanAllowed(into.contig, held)) Fail("a merge longer than its input", into.contig);
    into.stage = shared ? std::nullopt : Weaker(into.stage, other.stage);
    into.hadNul = into.hadNul || other.hadNul;
    if (into.contig.mReads.size() != reads) Fail("merge lost reads", into.contig);
    mPieces.erase(mPieces.begin() + static_cast<std::ptrdiff_t>(b));
  }

  void ChangePointsAndReadSets() {
    Piece& piece = Pick();
    Contig& c = piece.contig;
    std::vector<std::string> names = SomeNames(c);
    int first = 0;
    int last = 0;
    c.FindConsensusChangePoints(names, first, last);
    const int lastColumn = c.size() - 1;
    if (first < -1 || first > lastColumn || last < -1 || last > lastColumn ||
        (c.size() > 0 && (first < 0 || last < 0)))
      Fail("change points outside the consensus", c);
    std::vector<std::string> left, middle, right;
    const int a = Column(c);
    c.FindReadSets(a, a + mIn.ConsumeIntegralInRange(0, 100), left, middle, right);
    const std::size_t placed =
        static_cast<std::size_t>(readarrays::ReadsWithEntries(c, readarrays::kAlignStart));
    if (left.size() + middle.size() + right.size() != placed) Fail("read sets miss reads", c);
  }

  // The three pieces hold every read of the contig once.
  void Split() {
    if (mPieces.size() + 2 > kMaxContigs) return;
    Piece& piece = Pick();
    const std::size_t reads = piece.contig.mReads.size();
    const std::int64_t held = Held(piece.contig);
    const int a = Column(piece.contig);
    Piece middle{Contig(), piece.stage, false};
    Piece right{Contig(), piece.stage, false};
    piece.contig.SplitContig(a, a + mIn.ConsumeIntegralInRange(0, 100), middle.contig,
                             right.contig);
    const std::size_t kept = piece.contig.mReads.size();
    if (kept + middle.contig.mReads.size() + right.contig.mReads.size() != reads)
      Fail("split: " + std::to_string(reads) + " reads became " + std::to_string(kept) + " + " +
               std::to_string(middle.contig.mReads.size()) + " + " +
               std::to_string(right.contig.mReads.size()),
           piece.contig);
    Check(middle);
    Check(right);
    if (LongerThanAllowed(middle.contig, held) || LongerThanAllowed(right.contig, held))
      Fail("a piece longer than its contig holds", piece.contig);
    mPieces.push_back(std::move(middle));
    mPieces.push_back(std::move(right));
  }

  void MoveAndDrop() {
    if (mPieces.size() + 1 > kMaxContigs) return;
    Piece& piece = Pick();
    const std::int64_t held = Held(piece.contig);
    std::vector<std::string> remove = SomeNames(piece.contig);
    std::vector<std::string> move = SomeNames(piece.contig);
    Piece added{Contig(), piece.stage, false};
    piece.contig.SplitContigRight(remove, move, Column(piece.contig), 0, added.contig);
    Check(added);
    if (LongerThanAllowed(added.contig, held))
      Fail("a piece longer than its contig holds", added.contig);
    mPieces.push_back(std::move(added));
  }

  // The one-pass removal against one RemoveRead per removed read where every
  // read has a name of its own that the index gives; otherwise the reads
  // left are exactly those that do not reach out or have a good mate.
  void RemoveTails() {
    Piece& piece = Pick();
    const Contig before = piece.contig;
    const int a = Column(piece.contig);
    const int b = a + mIn.ConsumeIntegralInRange(-10, 100);
    std::vector<std::string> removed;
    piece.contig.RemoveTails(a, b, removed);

    if (!IndexedOneByOne(before)) {
      std::vector<std::string> left;
      for (const Sequence& read : piece.contig.mReads) left.push_back(read.mName);
      const TailSplit expected = SplitByTails(before, a, b);
      if (left != expected.kept || removed != expected.gone)
        Fail("RemoveTails took other reads", piece.contig);
      return;
    }
    Contig plain = before;
    for (const std::string& name : removed) plain.RemoveRead(name);
    plain.ComputeConsensus(b, plain.size() - 1);
    plain.TrimPadTail();
    const std::string difference = testsupport::FirstDifference(piece.contig, plain);
    if (!difference.empty())
      Fail("RemoveTails differs from RemoveRead per read: " + difference, plain);
  }

  // New reads with names no contig holds; they join neither index nor maps,
  // and the arrays that are not extended lag behind.
  void AddReads() {
    Piece& piece = Pick();
    SequenceVector reads;
    std::vector<int> starts;
    std::vector<char> flags;
    SequenceQualityVector quals;
    for (int n = mIn.ConsumeIntegralInRange(0, 3); n > 0; --n) {
      Sequence read;
      read.ConcatenateString(mIn.ConsumeBool() ? "ACGT*acgN" : "GG");
      read.mName = "added" + std::to_string(mAdded++);
      reads.push_back(read);
      starts.push_back(mIn.ConsumeIntegralInRange(-10, 300));
      flags.push_back(mIn.ConsumeBool() ? 'U' : 'C');
      SequenceQuality quality;
      quality.assign(read.size(), mIn.ConsumeIntegralInRange(0, 99));
      quals.push_back(quality);
    }
    if (mIn.ConsumeBool() && !flags.empty()) flags.pop_back();
    if (mIn.ConsumeBool() && !quals.empty()) quals.pop_back();
    switch (mIn.ConsumeIntegralInRange(0, 3)) {
      case 0:
        piece.contig.AddReads(reads, quals, starts);
        break;
      case 1:
        piece.contig.AddReads(reads, starts);
        break;
      case 2:
        piece.contig.AddReadsNoBS(reads, starts, flags);
        break;
      default:
        piece.contig.AddReadsNoBS(reads, starts);
        break;
    }
    if (piece.stage) piece.stage = Stage::kAsRead;
  }

  void RefreshTemplates() {
    std::vector<int> span;
    Pick().contig.GetTemplateSpan(span);
  }

  FuzzedDataProvider& mIn;
  std::vector<Piece>& mPieces;
  int mAdded = 0;
};

// The contigs as the whole-file reader and the quality steps leave them, with
// their template records cached for the mate tests.
std::vector<Piece> Load(const std::string& text) {
  AceFile ace;
  std::istringstream in(text);
  ace.Read(in);
  ace.BuildReadHash();
  ace.CopyBQToQuality();
  ace.AddFakeQualityValues();
  ace.CalculateReadTrims(1);
  std::vector<Piece> pieces;
  std::set<std::string> names;
  bool repeated = false;
  for (Contig& contig : ace) {
    if (pieces.size() == kMaxContigs) break;
    for (const Sequence& read : contig.mReads)
      repeated = !names.insert(read.mName).second || repeated;
    std::vector<int> span;
    contig.GetTemplateSpan(span);
    Piece piece;
    piece.stage = Agreement(contig);
    piece.hadNul = HasNul(contig);
    piece.contig = std::move(contig);
    pieces.push_back(std::move(piece));
  }
  // Two reads of one name make the name-keyed maps disagree by design.
  if (repeated)
    for (Piece& piece : pieces) piece.stage.reset();
  return pieces;
}

std::int64_t ColumnsHeld(const std::vector<Piece>& pieces) {
  std::int64_t columns = 0;
  for (const Piece& piece : pieces) columns += static_cast<std::int64_t>(piece.contig.size());
  return columns;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const testsupport::QuietStandardStreams quiet;  // for the whole run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The last byte counts the edits; the bytes before it drive them.
  const int edits = 1 + data[size - 1] % kMaxEdits;
  const std::size_t scriptSize = std::min<std::size_t>(size - 1, edits * kBytesPerEdit);
  const std::size_t textSize = size - 1 - scriptSize;
  const std::string text(reinterpret_cast<const char*>(data), textSize);
  std::vector<Piece> pieces = Load(text);
  if (pieces.empty()) return 0;

  FuzzedDataProvider script(data + textSize, scriptSize);
  Editor editor(script, pieces);
  for (int e = 0; e < edits && script.remaining_bytes() > 0; ++e) {
    if (ColumnsHeld(pieces) > kColumnBudget) break;
    editor.Step();
  }
  return 0;
}
