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

  // sequence/SequencePositionMaps.cpp: position maps.
  void ComputePadded2Depadded();
  void ComputeDepadded2Padded();
  int Padded2Depadded(int p);
  int Depadded2Padded(int d);

  // sequence/SequenceBuilding.cpp: building and joining bases.
  void InitFromString(std::string& s);
  void InitFromCString(const char* s);
  void InitFromCString(char* s);
  void ConcatenateCString(const char* s);
  void ConcatenateString(const std::string& s);
  void ConcatenateNonWhiteSpace(const std::string& s);
  void ConcatenateStringSafe(const std::string& s);
  void Concatenate(const Sequence& other);
  void GetSubSequence(Sequence& out, long start, long end) const;

  // sequence/SequenceBaseChecks.cpp: base tests.
  static bool IsBase(char c);
  static bool IsBaseNX(char c);
  static char ComplementBase(char c);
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
  void Nify();
  void Trim(long left, long right);
  void ComputeGCStats(int& length, int& gc, int& cpg);

  // sequence/SequenceSearch.cpp: searches.
  int Find(const char* first, const char* last) const;
  int Find(const Sequence& pattern) const;
  long FindEndOf(Sequence tag, bool& reverse);
  void FindEndOfTag(Sequence& tag, int a, int b, long& pos, bool& reverse);

  // sequence/SequenceOutput.cpp: output.
  void Print(std::ostream& os) const;
  void PrintSeq(std::ostream& os) const;
  void CopyToString(std::string& s) const;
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
  void Print(std::ostream& os) const;
  void Print() const;
  int CountPhred20() const;
  int FindPhred20(long start) const;
  int RFindPhred20(long start) const;
  int RFindPhred20() const;
  void Trim(long left, long right);
};

// sequence/SequenceVectors.cpp: lists of sequences and of quality records,
// with their size statistics.
class SequenceVector : public std::vector<Sequence> {
 public:
  void GrowVec();
  void AddSequence(const Sequence& s);
  void AddSubSequence(const Sequence& s, long start, long end);
  int TotalBases() const;
  int MaxSize() const;
  void GetSortedSizes(std::vector<int>& sizes) const;
  int N50() const;
  void SizeStats(float& mean, float& variance) const;
  void FindEndOf(const Sequence& tag, int& index, long& pos, bool& reverse);
  void Print(std::ostream& os) const;
};

class SequenceQualityVector : public std::vector<SequenceQuality> {
 public:
  void GrowVec();
  void AddQuality(const SequenceQuality& q);
  void Print(std::ostream& os) const;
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
