// Splitting a contig: reads moved by name into a new contig, both contigs
// rebuilt, and the three-way split at two columns built on it.
#include <iostream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "BatchRemoval.h"
#include "DebugCopy.h"
#include "NamedReads.h"
#include "ReadColumns.h"

namespace {

// Moving reads of a contig into the contig itself would copy them onto the
// list being read and then remove them again.
bool IsItself(const Contig& contig, const Contig& newContig) {
  if (&contig != &newContig) return false;
  std::cerr << "ERROR: SplitContigRight: " << contig.mName
            << " cannot take its own reads as the new contig." << std::endl;
  return true;
}

// The named reads copied into newContig, whose smallest align start becomes
// 0 (its leftmost read starts one column before the new consensus), and the
// consensus resized to reach the last read column, `end`. Returns the names
// that were copied: a name the read-name index lacks, or gives a stale entry
// for, is not copied, and is not removed afterwards either (once the first
// removal rebuilt the index it would be found there, and the read would be
// lost to both contigs).
std::vector<std::string> TakeReads(Contig& contig, const std::vector<std::string>& names,
                                   Contig& newContig, int& end) {
  std::vector<std::string> copied;
  for (const std::string& name : names) {
    if (editing::IndexedRead(contig, name)) copied.push_back(name);
    contig.CopyRead(newContig, name);
  }
  int minStart = 0;
  int maxStart = 0;
  newContig.FixupAlignStarts(0, minStart, maxStart);
  end = editing::LastReadColumn(newContig);
  editing::ResizeConsensus(newContig, end + 1);
  return copied;
}

void SetCounts(Contig& contig) {
  contig.mNumPaddedBases = contig.size();
  contig.mNumReads = static_cast<int>(contig.mReads.size());
}

// Recomputes the columns from `from` on, drops the trailing pads and rebuilds
// the base segments.
void RecomputeFrom(Contig& contig, int from) {
  if (contig.size() > 0) {
    contig.ComputeConsensus(from, contig.size() - 1);
    contig.TrimPadTail();
  }
  contig.ComputeSyntheticBS();
}

}  // namespace

void Contig::SplitContigRight(std::vector<std::string>& names, Contig& newContig) {
  if (IsItself(*this, newContig)) return;
  int first = 0;
  int last = 0;
  FindConsensusChangePoints(names, first, last);

  int end = 0;
  const std::vector<std::string> copied = TakeReads(*this, names, newContig, end);
  newContig.ComputeConsensus(0, end);
  SetCounts(newContig);
  std::cout << newContig.mName << "\tNewC size=" << newContig.size()
            << " NumReads: " << newContig.mReads.size() << std::endl;
  newContig.ComputeSyntheticBS();
  editing::WriteDebugCopy(newContig);

  editing::RemoveReadsInOrder(*this, copied);
  SetCounts(*this);
  std::cout << mName << "\tsize=" << size() << " NumReads: " << mReads.size() << std::endl;
  RecomputeFrom(*this, first);
  std::cout << "After compute consensus: " << mName << "\tsize=" << size()
            << " NumReads: " << mReads.size() << std::endl;
}

void Contig::SplitContigRight(std::vector<std::string>& remove, std::vector<std::string>& move,
                              int from, int, Contig& newContig) {
  if (IsItself(*this, newContig)) return;
  newContig.mName = mName + "A";
  int end = 0;
  std::vector<std::string> removed = TakeReads(*this, move, newContig, end);
  std::cout << "newRight=" << end << std::endl;
  newContig.ComputeConsensus(0, end);
  SetCounts(newContig);
  newContig.ComputeSyntheticBS();

  removed.insert(removed.end(), remove.begin(), remove.end());
  editing::RemoveReadsInOrder(*this, removed);
  SetCounts(*this);
  RecomputeFrom(*this, from);
}

void Contig::SplitContig(int a, int b, Contig& middle, Contig& right) {
  if (IsItself(*this, middle) || IsItself(*this, right)) return;
  // One contig cannot take both pieces: the middle reads would land among the
  // right ones, at the columns of the right piece.
  if (&middle == &right) {
    std::cerr << "ERROR: SplitContig: the middle and right pieces of " << mName
              << " are one contig." << std::endl;
    return;
  }
  std::vector<std::string> left;
  std::vector<std::string> inMiddle;
  std::vector<std::string> inRight;
  FindReadSets(a, b, left, inMiddle, inRight);
  std::cout << "\t" << mName << "\tSplitContig: " << a << "\t" << b << "\t" << left.size() << "\t"
            << inMiddle.size() << "\t" << inRight.size() << std::endl;
  // The right piece is taken off before the middle one.
  if (!inRight.empty()) {
    right.mName = mName + "R";
    SplitContigRight(inRight, right);
  }
  if (!inMiddle.empty()) {
    middle.mName = mName + "M";
    SplitContigRight(inMiddle, middle);
  }
  mName += "L";
}
