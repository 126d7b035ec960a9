// The keeper of a contig's per-read arrays: mReads, mReadQuality, mAlignStart,
// mComplement, mReadTrimStart, mReadTrimEnd and mQALines, entry i of each
// belonging to read i. Everything that grows or shrinks them goes through
// here, and so does every question of which reads have an entry.
//
// The arrays fill at different times. The AF and RD records give the
// placement arrays (mReads, mAlignStart, mComplement), which hold one entry
// per read once a contig is read. The others lag: mQALines grows as QA lines
// come, mReadQuality is sized when qualities are loaded and the trim arrays
// when read trims are computed; until then they are shorter than mReads
// (usually empty). Appending reads without qualities leaves them short again.
// Readers of a lagging array ask ReadsWithEntries or HasEntries rather than
// guard on sizes of their own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"

namespace readarrays {

// One of the seven arrays; or-ed together they name a set of them.
enum ReadArray : unsigned {
  kReads = 1u << 0,
  kReadQuality = 1u << 1,
  kAlignStart = 1u << 2,
  kComplement = 1u << 3,
  kReadTrimStart = 1u << 4,
  kReadTrimEnd = 1u << 5,
  kQALines = 1u << 6,
};
using ReadArraySet = unsigned;

// What the AF and RD records of a read give.
inline constexpr ReadArraySet kPlacement = kReads | kAlignStart | kComplement;
inline constexpr ReadArraySet kTrims = kReadTrimStart | kReadTrimEnd;
// The arrays that may hold fewer entries than mReads for a while.
inline constexpr ReadArraySet kLagging = kReadQuality | kTrims | kQALines;
inline constexpr ReadArraySet kAllArrays = kPlacement | kLagging;

// Entries that an array gains without a value of its own: an empty read,
// quality record or QA line, align start and trims 0, the NUL flag.
inline constexpr int kFillAlignStart = 0;
inline constexpr char kFillComplement = '\0';
inline constexpr int kFillTrim = 0;

struct ReadTrim {
  int start = kFillTrim;
  int end = kFillTrim;
};

// One read's entries, as an append takes them. The placement is always
// written; an absent lagging entry leaves its array as it is.
struct ReadEntries {
  ReadEntries() = default;
  // The entries the AF and RD records give.
  ReadEntries(Sequence placed, int start, char flag)
      : read(std::move(placed)), alignStart(start), complement(flag) {}

  Sequence read;
  int alignStart = kFillAlignStart;
  char complement = kFillComplement;
  std::optional<SequenceQuality> quality;
  std::optional<ReadTrim> trim;
  std::optional<std::string> qaLine;
};

// ---- Growing and shrinking --------------------------------------------------

// Brings each array of `arrays` to exactly `count` entries: surplus entries
// are cut, missing ones take the fill values.
void Resize(Contig& contig, ReadArraySet arrays, std::size_t count);

// Room for `count` entries in each array of `arrays`, sizes unchanged: the
// read count a CO line announces, so that the arrays do not grow step by
// step while the contig is read.
void Reserve(Contig& contig, ReadArraySet arrays, std::size_t count);
// Whether each array of `arrays` has room for `count` entries.
bool HasRoomFor(const Contig& contig, ReadArraySet arrays, std::size_t count);
// Gives back room that Reserve set aside and the reads did not take.
void ReleaseUnusedRoom(Contig& contig, ReadArraySet arrays);

// Brings each array of `arrays` to one entry per read of mReads.
inline void SizeToReads(Contig& contig, ReadArraySet arrays) {
  Resize(contig, arrays, contig.mReads.size());
}

// Appends a read as read k = the read count before the call, and returns k.
// Each array it writes is first brought to exactly k entries, so that entry
// k is the new read's whatever the array held before.
std::size_t AppendRead(Contig& contig, ReadEntries entries);

// A copy of every entry of `read`, the fill value where an array has none:
// what copying a read into another contig appends there.
ReadEntries EntriesOf(const Contig& contig, std::size_t read);

// Removes entry `read` from each array that has one; later entries move down
// by one. The read-name index and the template maps are not touched: they
// still hold the old indexes until the caller rebuilds them.
void EraseRead(Contig& contig, std::size_t read);

// Removes every read whose entry in `erased` is true (entries past its end
// count as false) from each array that has an entry for it, in one pass per
// array: the end state of erasing them one by one, highest index first.
void EraseReads(Contig& contig, const std::vector<bool>& erased);

// Makes each of `to`'s seven arrays a copy of `from`'s, lengths included.
void CopyArrays(const Contig& from, Contig& to);

// The AF line of read `read`: the placement arrays are brought to exactly
// read + 1 entries (an existing read entry keeps what it holds) and entry
// `read` takes the align start and flag.
void PlaceRead(Contig& contig, std::size_t read, int alignStart, char complement);

// The RD line of read `read`: mReads alone is brought to exactly read + 1
// entries and entry `read` starts afresh as an empty read, which is returned
// for its name and bases. The AF run may have given more or fewer reads.
Sequence& StartRead(Contig& contig, std::size_t read);

// A QA line, kept verbatim in file order.
void AppendQALine(Contig& contig, const std::string& line);

// ---- Which reads have entries -----------------------------------------------

// Entries in one array.
inline std::size_t EntryCount(const Contig& contig, ReadArray array) {
  switch (array) {
    case kReads:
      return contig.mReads.size();
    case kReadQuality:
      return contig.mReadQuality.size();
    case kAlignStart:
      return contig.mAlignStart.size();
    case kComplement:
      return contig.mComplement.size();
    case kReadTrimStart:
      return contig.mReadTrimStart.size();
    case kReadTrimEnd:
      return contig.mReadTrimEnd.size();
    case kQALines:
      return contig.mQALines.size();
  }
  return 0;
}

// Reads 0..n-1 have an entry in mReads and in every array of `arrays`: n,
// held at the int limit, for loops over the reads that read those arrays.
inline int ReadsWithEntries(const Contig& contig, ReadArraySet arrays) {
  std::size_t n = contig.mReads.size();
  for (unsigned bit = kReadQuality; bit <= kQALines; bit <<= 1)
    if ((arrays & bit) != 0) n = std::min(n, EntryCount(contig, static_cast<ReadArray>(bit)));
  return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

// Read `read` has an entry in mReads and in every array of `arrays`.
inline bool HasEntries(const Contig& contig, int read, ReadArraySet arrays) {
  return read >= 0 && read < ReadsWithEntries(contig, arrays);
}

}  // namespace readarrays
