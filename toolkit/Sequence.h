// The sequence model: named runs of bases, per-base quality records and the
// lists of both, with their position maps, edits, searches and statistics.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// A named run of base characters in padded order. '*' and '-' count as pads
// in the position maps. The maps are caches: no edit keeps them current (see
// Padded2Depadded and Depadded2Padded for when they are rebuilt).
class Sequence : public std::vector<char> {
 public:
  // 1-based depadded position -> 0-based padded position; entry 0 is 0.
  std::vector<int> mDepadded2Padded;
  // 0-based padded position -> number of non-pads at or before it.
  std::vector<int> mPadded2Depadded;
  std::string mDescription;
  std::string mName;

  // sequence/SequencePositionMaps.cpp: position maps. Padded2Depadded
  // rebuilds its map only when the map's size differs from the sequence's,
  // Depadded2Padded only when its map is empty: after an edit, call the two
  // Compute forms. Positions outside the maps extrapolate one for one (p < 0
  // gives p + 1, d <= 0 gives d - 1), held to the int range.
  void ComputePadded2Depadded();
  void ComputeDepadded2Padded();
  int Padded2Depadded(int p);
  int Depadded2Padded(int d);

  // sequence/SequenceBuilding.cpp: building and joining bases.
  // Strips the whitespace from the caller's `s`, then appends it: the bases
  // held stay.
  void InitFromString(std::string& s);
  // Replaces the bases.
  void InitFromCString(const char* s);
  void InitFromCString(char* s);
  void ConcatenateCString(const char* s);
  void ConcatenateString(const std::string& s);
  void ConcatenateNonWhiteSpace(const std::string& s);
  // Appends all of `s`, with a NUL for every character but A, C, G, T in
  // either case.
  void ConcatenateStringSafe(const std::string& s);
  void Concatenate(const Sequence& other);
  // Positions start..end, clipped to the bases, into `out` (this name, this
  // description + "[start,end]" of the clipped range); `out` is emptied,
  // name and description kept, when end < 0 or the range is empty.
  void GetSubSequence(Sequence& out, long start, long end) const;

  // sequence/SequenceBaseChecks.cpp: base tests. IsBase: A, C, G, T in
  // either case; IsBaseNX adds N and X. ComplementBase passes any other
  // character unchanged. The range forms clip start..start+count-1 to the
  // bases.
  static bool IsBase(char c);
  static bool IsBaseNX(char c);
  static char ComplementBase(char c);
  // A bit test (0x20 and 0x08 clear), not a letter test: upper-case A, C, G
  // and T pass, and so do some other characters (B, D, E, @); lower case, N,
  // X and pads fail. True for an empty sequence or range.
  bool OnlyUpperCaseBases() const;
  bool OnlyUpperCaseBases(int start, int count) const;
  bool ContainsOnlyBasesSafe() const;
  bool ContainsOnlyBasesSafe(int start, int count) const;
  bool ContainsNonBaseSafe(int start, int count) const;

  // sequence/SequenceTransforms.cpp: transforms, in place.
  void ToLowerCase();
  void ToUpperCase();
  void Complement();
  void Reverse();
  void ReverseComplement();
  // Every character but A, C, G, T (either case) becomes 'n', pads included.
  void Nify();
  // Masks positions 0..left and right..end with 'X'; a negative bound, or a
  // right bound past the end, masks nothing on its side.
  void Trim(long left, long right);
  // Lower-cases the sequence, then counts its c/g bases and "cg" pairs; a
  // count beyond the int range is held at the int maximum.
  void ComputeGCStats(int& length, int& gc, int& cpg);

  // sequence/SequenceSearch.cpp: searches.
  // Position of the first occurrence; -1 when there is none or the sequence
  // is empty.
  int Find(const char* first, const char* last) const;
  int Find(const Sequence& pattern) const;
  // Lower-cases this sequence, then finds the tag, else its reverse
  // complement (reverse true): the position of the match's last base; -1,
  // `reverse` unchanged, when neither occurs.
  long FindEndOf(Sequence tag, bool& reverse);
  // Lower-cases both, then finds the tag's stretch a..b-1: forward, `pos` is
  // the position after the match and `reverse` false; else `pos` is where
  // its reverse complement starts, or -1, and `reverse` true. With a or b
  // past the tag's length only `reverse` is set (false).
  void FindEndOfTag(Sequence& tag, int a, int b, long& pos, bool& reverse);

  // sequence/SequenceOutput.cpp: output.
  // "NAME DESCRIPTION" on one line, then PrintSeq: the bases and a line end.
  void Print(std::ostream& os) const;
  void PrintSeq(std::ostream& os) const;
  // Appends the bases.
  void CopyToString(std::string& s) const;
  // The bases and a NUL: `dst` needs size() + 1 characters.
  void CopyToCString(char* dst) const;
};

// Phred quality values of one read or contig, one per base
// (sequence/SequenceQuality.cpp).
class SequenceQuality : public std::vector<int> {
 public:
  std::string mDescription;
  std::string mName;

  void Concatenate(const SequenceQuality& other);
  void Reverse();
  // ">NAME DESCRIPTION", then the values, 51 on the first line and 50 on
  // each later one; Print() writes to standard output.
  void Print(std::ostream& os) const;
  void Print() const;
  // Values of 20 or more: their count (held at the int maximum); the first
  // at or after `start` (size() - 1 on a miss or a negative start); the last
  // at or before `start` (0 on a miss or a negative start).
  int CountPhred20() const;
  int FindPhred20(long start) const;
  int RFindPhred20(long start) const;
  int RFindPhred20() const;
  // Sets positions 0..left and right..end to 0, as Sequence::Trim masks.
  void Trim(long left, long right);
};

// sequence/SequenceVectors.cpp: lists of sequences and of quality records,
// with their size statistics.
class SequenceVector : public std::vector<Sequence> {
 public:
  // Appends an empty sequence described "Empty".
  void GrowVec();
  void AddSequence(const Sequence& s);
  // GetSubSequence, described with the range as asked, not as clipped.
  void AddSubSequence(const Sequence& s, long start, long end);
  // Lengths are summed in 64 bits; a total, or a length, beyond the int
  // range is held at the int maximum.
  int TotalBases() const;
  int MaxSize() const;
  // Appends the lengths, then sorts the whole list longest first.
  void GetSortedSizes(std::vector<int>& sizes) const;
  // The first length, longest first, at which the running sum reaches half
  // of the exact total (TotalBases() before it is held); 0 when none does.
  int N50() const;
  // Mean and sample variance of the lengths: NaN and 0 without sequences,
  // a variance of NaN for one.
  void SizeStats(float& mean, float& variance) const;
  // Sequence::FindEndOf on each in turn (lower-casing them) until one finds
  // the tag: `index` is its index; without a match `pos` is -1 and `index`
  // the last index (-1 without sequences).
  void FindEndOf(const Sequence& tag, int& index, long& pos, bool& reverse);
  void Print(std::ostream& os) const;
};

class SequenceQualityVector : public std::vector<SequenceQuality> {
 public:
  void GrowVec();
  void AddQuality(const SequenceQuality& q);
  void Print(std::ostream& os) const;
  // CountPhred20 summed (held at the int maximum), and its mean and variance
  // as SizeStats gives them.
  int Phred20Total() const;
  void Phred20Stats(float& mean, float& variance) const;
};

// Descending order for sorting lengths.
inline bool lt_myint(int a, int b) { return a > b; }

struct GenBankComment {
  std::string mKey;
  std::string mText;
};

// Orders reading frames longest first.
struct OpenReadingFrame {
  int mStart = 0;
  int mLength = 0;

  bool operator<(const OpenReadingFrame& other) const { return mLength > other.mLength; }
};
