// The ACE assembly model: contigs with their padded reads, qualities, base
// segments and templates, and the assembly that holds them, with its readers
// and analyses.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "HashedContainers.h"
#include "Sequence.h"
#include "gzstream.h"

// No operation of Contig or AceFile, nor a free function below, lets an
// exception out. One that runs out of memory writes "ERROR: NAME: out of
// memory; the operation was abandoned." on standard error (another
// exception, from a caller's stream that throws, say, gives its own text in
// place of "out of memory") and returns its failure result, as each group
// below says; an operation that allocates nothing has none. Sequence, the
// base of Contig, the std::vector that AceFile is, and the toolkit
// containers throw std::bad_alloc as the standard containers do; so do
// copies of a Contig, TemplateInfo or BaseSegment. A string taken by value
// is copied by the caller, before the operation begins.

namespace acereading {
class StreamingReader;  // reading/ReadingSteps.h
}

// One template (mate pair, or a lone read of one) of a contig, as the
// template analysis builds it. Read 2 fields mean something only when
// mPaired is set; read 1 is the read with the smaller align start.
class TemplateInfo {
 public:
  std::string mName;
  // From read 1's first column to read 2's last; a lone read's length.
  int mSpan{};
  // The INSERT_SIZE: number in the DS text of the first read the template
  // maps give (of a chosen pair, the U read); 0 without one.
  int mInsertSize{};
  bool mProperPair{};  // read 1 'U' and read 2 'C'
  bool mPaired{};
  std::string mRead1Name;
  std::string mRead1Direction;
  char mRead1Complement{};
  int mRead1Length{};
  int mRead1Start{};
  std::string mRead2Name;
  std::string mRead2Direction;
  char mRead2Complement{};
  int mRead2Length{};
  int mRead2Start{};
};

// One BS record: consensus positions mStart..mEnd (1-based, inclusive) come
// from read mReadName.
class BaseSegment {
 public:
  int mStart = 0;
  int mEnd = 0;
  std::string mReadName;
};

// One contig. The inherited Sequence is the padded consensus ('*' = pad) and
// carries the contig name. Per-read arrays are indexed by read index; they
// are filled at different times and may be shorter than mReads. The keeper
// in model/ReadArrays.h is the one place that grows and shrinks them.
class Contig : public Sequence {
 public:
  int mLineWidth = 100;  // columns per block of the alignment printouts
  // Counts as the CO line states them; not derived from the containers.
  int mNumPaddedBases = 0;
  int mNumReads = 0;
  int mNumBaseSeqs = 0;
  String2IntMultiMap mTemplateReads;  // template name -> read index
  String2StringMap mReadTemplate;     // read name -> template name
  Int2IntMap mReadDirection;          // read index -> 0 (fwd/none) or 1
  String2IntMap mReadIdxMap;          // read name -> read index
  SequenceQuality mConsensusQuality;  // one value per column, 0 at pads
  SequenceVector mReads;
  SequenceQualityVector mReadQuality;
  std::vector<TemplateInfo> mTemplateInfo;  // cache of the last template build
  std::vector<int> mAlignStart;             // 1-based, as on the AF line
  std::vector<char> mComplement;            // 'U' or 'C'
  // Read trims: first and last offset (0-based, inclusive) in the padded
  // read; -1 and -1 for none.
  std::vector<int> mReadTrimStart;
  std::vector<int> mReadTrimEnd;
  std::vector<BaseSegment> mBaseSegments;
  std::vector<std::string> mQALines;
  // Contig trim, BAC span and BAC trim: consensus columns, inclusive; -1 for
  // none (qualities/Trims.cpp).
  int mTrimStart = -1;
  int mTrimEnd = -1;
  int mBACStart = -1;
  int mBACEnd = -1;
  int mBACTrimStart = -1;
  int mBACTrimEnd = -1;
  // Smallest and largest align start before the last align-start shift
  // (FixupAlignStarts, which the contig splits run).
  int mMinAlignStart = 99999999;
  int mMaxAlignStart = 0;

  // Padded consensus length.
  int size() const { return static_cast<int>(Sequence::size()); }

  // reading/TemplateRecording.cpp: the template maps from a read's DS text:
  // the word after "TEMPLATE:", direction 1 unless the DIRECTION: word holds
  // "fwd" or is absent. A read outside mReads or without a template enters
  // nothing; one entered twice is listed twice in mTemplateReads. Abandoned,
  // the read may lack its template entries.
  void RecordTemplateInfo(int read);

  // qualities/Trims.cpp: the contig trim at a quality threshold: the first and
  // last column whose mConsensusQuality value reaches it, -1 and -1 when none.
  void CalculateTrim(int threshold);

  // The per-column arrays below, and the list and record outputs of the
  // analyses, are left empty by an abandoned call; so is the template cache
  // when the call was refilling it.

  // analysis/ReadCoverage.cpp: read depth per column and its averages: the
  // reads whose bases cover the column, only their trimmed parts (read trims
  // needed, 0 without them), or only their quality-20 values. GetCoverage
  // gives one count per column; an average over a contig without columns is
  // NaN; CountP20Bases is held at the int maximum.
  int CalcCoverage(int column) const;
  int CalcCoverageTrimmed(int column) const;
  int CalcP20Coverage(int column) const;
  void GetCoverage(std::vector<int>& coverage) const;
  float CalcAverageCoverage() const;
  float CalcAverageTrimmedCoverage() const;
  float CalcAverageP20Coverage() const;
  int CountP20Bases() const;

  // analysis/QualityDiscrepancies.cpp: per column, the read bases of quality
  // 20 or more that differ from the consensus, case ignored. Without one
  // read-quality record per read it leaves `discrepancy` as it was, after
  // "ReadQuality doesn't match number of reads." on standard error.
  void GetHQDescrepency(std::vector<int>& discrepancy) const;

  // analysis/WGSBACCoverage.cpp: read depth split into WGS reads (names that
  // hold "gnl") and BAC reads (every other read).
  void GetWGSBACCoverage(std::vector<int>& wgs, std::vector<int>& bac) const;

  // analysis/ReadMatching.cpp: read bases that match the consensus, and read
  // names that hold a text. A base matches a non-pad column of its letter,
  // case ignored; the trimmed form counts inside both the contig trim and
  // the read trim; 0 for a read outside the placed reads. AllReadsMatch is
  // true for a contig without reads.
  int GetMatchingBases(int read) const;
  int GetMatchingBasesTrimmed(int read) const;
  int CountReadsMatching(std::string text) const;
  bool AllReadsMatch(std::string text) const;
  bool NoReadsMatch(std::string text) const;

  // analysis/TrimmedConsensus.cpp: the trimmed, depadded consensus (columns
  // mTrimStart..mTrimEnd; none without a trim), appended to `out`, whose name
  // and description become this contig's; abandoned, `out` is left as it was.
  void GetTrimmedDepadded(Sequence& out) const;

  // analysis/WindowQueries.cpp: reads that overlap the column window
  // [from, to); a read's first base never places it in one. GetWindowReadName
  // names the k-th of them (from 0), "NOT FOUND" when there are fewer;
  // GetAlignedCharacters gives one character per such read, in read order:
  // its base at `column`, or a blank where it shows none (its first base
  // included). The two text queries return an empty string when abandoned.
  int GetNumReadsInWindow(int from, int to) const;
  std::string GetWindowReadName(int from, int to, int k) const;
  std::string GetAlignedCharacters(int from, int to, int column) const;

  // analysis/AlignedCharacters.cpp: what one read shows at one column: '#'
  // for a read outside the placed reads, '@' for a column at or past size(),
  // '.' where the read does not reach; inside the read's quality trim its
  // base, outside it (every base, before read trims are computed) '%' for a
  // masked base ('X' or 'x') and '-' for any other.
  char GetAlignedCharacter(int read, int column) const;

  // analysis/TemplateRecords.cpp: the template records.
  // Replaces `templates` by one record per template of the template maps; a
  // template of three or more reads comes as its ChooseBestTemplatePair pair,
  // or not at all, after "ERROR: After ChooseBestTemplatePair, there are not
  // 2 reads." on standard output. mTemplateInfo changes only when passed.
  void GetTemplateInfo(std::vector<TemplateInfo>& templates);
  // `reads` becomes {U read, C read}: the first read not flagged 'U' among
  // those that start furthest right, with the U read that leaves the widest
  // gap before it (gap: C start - 1 - (U start + U length)); empty, with gap
  // 0, when there is no such pair or every gap is -9999 or less.
  void ChooseBestTemplatePair(std::vector<int>& reads, int& gap);
  // Rebuilds mReadIdxMap and the three template maps from the reads and
  // their DS text (not mTemplateInfo).
  void RebuildTemplateInfo();

  // analysis/TemplateCoverage.cpp: template, bad-template and span arrays.
  // The Build forms add to `starts` and `ends` (not emptied) one start and
  // one end key per qualifying record: proper pairs (the bad form: paired
  // records that are not proper) from read 1's align start to read 2's
  // start + length; spans from read 1's start + length to read 2's start -
  // 1. The keys are those 1-based values used as columns, a negative one as
  // 0. An array holds per column the records whose keys enclose it.
  // GetTemplateCoverage builds records of its own and leaves `coverage` as
  // it was for a contig without columns; GetBadTemplateCoverage and
  // GetTemplateSpan refill mTemplateInfo, the cache that the good-mate
  // tests, FindReadSets, the splits and RemoveTails read.
  void BuildTemplateStartEnd(std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                             Int2IntMap& ends);
  void BuildBadTemplateStartEnd(std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                                Int2IntMap& ends);
  void BuildTemplateSpanStartEnd(std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                                 Int2IntMap& ends);
  void GetTemplateCoverage(std::vector<int>& coverage);
  void GetBadTemplateCoverage(std::vector<int>& coverage);
  void GetTemplateSpan(std::vector<int>& span);
  // No column has template coverage (true without columns); abandoned, false.
  bool TemplateCoverIsZero();

  // analysis/TemplateMates.cpp: mate tests. HasMateInContig: the read's
  // template has two or more reads here (template maps); a read without a
  // template gives false, after "NAME does not have a template recorded in
  // this contig." on standard error. HasGoodMateInContig: the read's record
  // in mTemplateInfo is a proper pair, as the cache last stood.
  bool HasMateInContig(std::string readName);
  bool HasGoodMateInContig(std::string readName);

  // consensus/ColumnVote.cpp: the consensus vote at one column, and its
  // tracing form, which prints what it decides by on standard output. '*'
  // and 0 where no read covers the column or more than half the covering
  // bases are pads; 'N' and 0 when two or more of A, C, G and T share the
  // largest quality sum (so also where the reads have no qualities); else
  // that letter with its sum held to 0..90. The tracing form differs in one
  // case: a lone largest sum of 19 or less leaves `base` as passed in, with
  // the quality sum of the covering bases equal to it.
  void ComputeConsensus(int pos, char& base, int& quality) const;
  void ComputeConsensus2(int pos, char& base, int& quality) const;

  // consensus/ConsensusRecompute.cpp: the vote over a range of columns, and
  // a whole new consensus for a contig of copied reads. The range form votes
  // columns from..to held to the consensus, gives mConsensusQuality a value
  // (0) for every column and empties the base segments (ComputeSyntheticBS
  // rebuilds them). The copy form moves the align starts so the smallest is
  // 0 (that read's first base lies left of column 0), votes every column the
  // reads reach and sets the CO counts to what the contig holds. Out of
  // memory, the consensus operations say so and leave the contig as it was. A new
  // consensus of more than 2^24 columns that is also longer than the
  // contig's columns plus the bases of its reads (reads placed far apart) is
  // refused with one line, "ERROR: CreateConsensusForCopy: ... nothing was
  // changed.", on standard error, and the contig is left as it was.
  void ComputeConsensus(int from, int to);
  void CreateConsensusForCopy();

  // consensus/SyntheticBaseSegments.cpp: base segments rebuilt greedily from
  // the reads that agree with the consensus (same letter, case ignored, or a
  // '*', 'N' or 'X' column), and mNumBaseSeqs set. Columns no read covers are
  // counted on standard error ("NAME\tSyntheticBS WARNING: Unable to find read
  // for N consensus positions."), up to nine of them listed on standard output.
  void ComputeSyntheticBS();

  // The writer and printouts, abandoned, may have written part of their text.

  // output/AceContigWriter.cpp: the contig as an ACE block (no AS line),
  // with one warning on standard error when the block will not read back as
  // written. Base segments that are empty, not mNumBaseSeqs many, or outside
  // the consensus are rebuilt first (ComputeSyntheticBS), with an "ERROR:
  // NAME mBaseSegments.size()=..." and a "\tFIXED: ..." line on standard
  // error. The CO line gives what the block holds; a stored mNumPaddedBases or
  // mNumReads that differs gets a "WARNING: NAME ..." line. A read without an
  // align start, a flag or a QA line is written with 1, 'U' and "QA 1 L-1 1
  // L-1" (L its padded length).
  void WriteAce(std::ostream& os);

  // output/BACTrimmedFasta.cpp: the BAC-trimmed consensus as a FASTA record,
  // whole or not at all: ">NAME DESCRIPTION", then the bases of columns
  // mBACTrimStart..mBACTrimEnd without pads, 50 to a line; returns the bases
  // written. Nothing, and 0, without a BAC trim (start < 0) or when
  // mBACTrimEnd - mBACTrimStart (not the column count) is below minLength;
  // abandoned, it writes nothing and returns 0.
  int PrintBACTrimmedContig(std::ostream& os, int minLength) const;

  // output/AlignmentPrintout.cpp: consensus and reads in column blocks of
  // mLineWidth columns, each block full width: from `start`, one block at
  // least, then while the next block starts inside the consensus and at or
  // before `end` (the last column when negative). The consensus shows inside
  // the contig trim only ('-' outside it, '.' from column size() + 1 on); a
  // read shows as GetAlignedCharacter tells.
  void PrintAlignment(std::ostream& os, int start, int end) const;
  void PrintAlignmentWithQuality(std::ostream& os, int start, int end) const;

  // output/TemplatePrintout.cpp: the template records as text, built afresh
  // (not the cache), one line each, then "Total pairs: N\tAverage insert
  // size: M" with M the mean span ("nan" without records).
  void PrintTemplateInfo(std::ostream& os);

  // The editing operations, here and in AceFile, let no exception out: one
  // that runs out of memory writes "ERROR: NAME: out of memory; the operation
  // was abandoned." and ends, with no read lost. Abandoned, an editing
  // operation leaves every contig it was given, and the lists it fills, as
  // they were, except where its own comment says what it leaves (CopyRead,
  // RemoveTails, MultiSplitContig); only a split's debug copy may have been
  // written. Reads an
  // operation picks by column move or go whatever their names; of a name that
  // several reads carry, an operation given the name warns and takes the last
  // one left.

  // editing/ReadRemoval.cpp: taking one named read out of the contig: the
  // read that mReadIdxMap gives, stale or not; a name it lacks removes
  // nothing, after "Can't remove NAME Not in index." on standard error. The
  // base segments are emptied, mNumReads lowered, and the index and template
  // maps rebuilt from the reads.
  void RemoveRead(std::string readName);

  // editing/ReadCopying.cpp: appending a copy of a named read to another
  // contig, with its align start as it is. A name whose mReadIdxMap entry
  // names no read of that name copies nothing, after "Can't move NAME Doesn't
  // exist." on standard output. The copy joins the destination's index and
  // template maps; the destination's base segments become the one
  // placeholder {0, 0, NAME} and its contig trim 0..0; its CO counts stay.
  // Abandoned, no read is copied and the destination is as it was, but for
  // its read-name index and template maps, which may be left empty
  // (RebuildTemplateInfo refills them).
  void CopyRead(Contig& destination, std::string readName);

  // editing/ReadAppending.cpp: reads appended at given columns; the new reads
  // enter neither the read-name index nor the template maps. The first form
  // takes `offsets`, the 0-based column of each read's first base (its align
  // start is offset + 1), and `quals`, at least one of each per read; the
  // others take 1-based align starts, exactly one per read (an empty list is
  // refused too), and `flags`, at least one per read; reads without a flag
  // get 'U'. Lists that do not fit change nothing, after "AddReads ERROR:
  // offset.size=N Reads.size=M" on standard error. mNumReads becomes the
  // read count; AddReads rebuilds the base segments, AddReadsNoBS keeps them
  // and sets mNumBaseSeqs to their count.
  void AddReads(SequenceVector& reads, SequenceQualityVector& quals, std::vector<int>& offsets);
  void AddReads(SequenceVector& reads, std::vector<int>& starts);
  void AddReadsNoBS(SequenceVector& reads, std::vector<int>& starts, std::vector<char>& flags);
  void AddReadsNoBS(SequenceVector& reads, std::vector<int>& starts);

  // editing/ContigCopying.cpp: making another contig a copy of this one:
  // everything but mLineWidth, mMinAlignStart, mMaxAlignStart and the
  // position maps. Its four stages are named on standard output, each ending
  // in a TAB ("copy consensus...", ..., "reads..."), with no line end.
  void CopyContig(Contig& destination);

  // editing/AlignStartShift.cpp: all align starts shifted so the smallest is
  // newMin. minStart and maxStart, and mMinAlignStart and mMaxAlignStart,
  // take the smallest and largest start before the shift: 99,999,999 and 0
  // for a contig without reads; maxStart is never below 0.
  void FixupAlignStarts(int newMin, int& minStart, int& maxStart);

  // editing/ConsensusCopy.cpp: columns from..to of src's consensus into columns pos...
  // The consensus and mConsensusQuality become exactly pos + to - from + 1
  // columns (cut, or grown with '*' and 0), and the src columns that both its
  // consensus and its qualities hold are copied. A negative pos, or a length
  // outside 0..INT_MAX, changes nothing; no count, read or base segment changes.
  void CopyConsensus(int pos, Contig& src, int from, int to);

  // editing/PadTailTrim.cpp: the trailing pad columns dropped, with their
  // qualities; mNumPaddedBases set when any go. Reads and base segments stay.
  void TrimPadTail();

  // editing/ChangePoints.cpp: the columns that a list of reads covers: the
  // first and last column of the named reads that mReadIdxMap places,
  // clamped into the consensus. A name it does not place is skipped, after
  // "ERROR: mReadIdxMap does not contain NAME" on standard error; with none
  // placed, first is size() - 1 and last 0 (both -1 without columns), and
  // so they are when abandoned: an empty range, as for no names.
  void FindConsensusChangePoints(std::vector<std::string>& names, int& first, int& last);

  // editing/ReadSets.cpp: the left, middle and right reads of a split at columns a and b.
  // The lists are replaced by names, in read order. A read reaches a column
  // when its first column <= it <= its last column. Middle: reads that reach
  // a or b without a good mate, and reads strictly between a and b; right:
  // reads that start after b, or reach b with a good mate; left: the rest.
  // Good mates come from mTemplateInfo as it stands (HasGoodMateInContig):
  // refill it first (GetTemplateSpan). Lists that do not add up to the reads
  // (one list passed twice) get two "ERROR: Left+Middle+Right=..." lines.
  // Abandoned, the three lists are left empty.
  void FindReadSets(int a, int b, std::vector<std::string>& left, std::vector<std::string>& middle,
                    std::vector<std::string>& right);

  // editing/ReverseComplement.cpp: consensus and reads reverse-complemented.
  // Align starts are mirrored (a read that ended in the last column starts at
  // 1), flags swapped, qualities reversed (a read whose record is missing or
  // empty gets a "WARNING: ..." line on standard error), base segments
  // rebuilt. Read, contig and BAC trims and mTemplateInfo are not adjusted.
  void ReverseComplementContig();

  // editing/ContigMerging.cpp: another contig's reads copied in at a column
  // offset. Every read of `other` is copied with its align start raised by
  // offset, and `other` keeps the raised starts; columns offset..end are
  // voted afresh, the columns left of offset keep theirs; the CO counts and
  // base segments are rebuilt and, when reads came, the contig trim is 0..0
  // (as CopyRead leaves it). A contig merged into itself is refused with one
  // line on standard error. A merged consensus of more than 2^24 columns
  // that is also longer than both contigs' columns and read bases (the
  // offset buys nothing) is refused with one line, "ERROR:
  // MergeContigRight: ... nothing was changed.", on standard error, and
  // neither contig changes. Out of memory, neither contig changes either.
  void MergeContigRight(Contig& other, int offset);

  // editing/ContigSplitting.cpp: reads moved into new contigs, by name or by
  // the read sets of two columns. Each new contig's consensus spans its reads,
  // those it held before included; a split that would make one of more than
  // 2^24 columns and longer than the split contig and the new contig hold,
  // their columns plus the bases of their reads (reads placed far apart), is
  // refused with one line on standard error, "ERROR:
  // SplitContig: ..." or "ERROR: SplitContigRight: ...", ending "nothing was
  // changed.": no read moves or is dropped and no contig is renamed. A new
  // contig that is this one, or one contig given as both middle and right,
  // is refused the same way, with an ERROR line of its own.
  // A new contig is the contig given, with the moved reads appended and its
  // smallest align start made 0 (its first read begins one column left of
  // its consensus). This contig is voted afresh from the first column the
  // moved reads covered (the second SplitContigRight form: from `from`; it
  // ignores `unused`), trailing pads dropped, base segments rebuilt.
  // SplitContig moves FindReadSets' right, then middle reads (good mates
  // from mTemplateInfo as it stands) into `right` and `middle`, named NAME +
  // "R" and NAME + "M" (an empty set leaves its piece untouched), and
  // appends "L" to this contig's name. The second SplitContigRight form
  // names the new contig NAME + "A" and drops the `remove` reads (a name
  // there that places no read gets RemoveRead's message).
  // SplitContig and the first SplitContigRight form write each new contig
  // as ACE text to "pzqtest/NAME" (NAME with '/', '%' and control bytes as
  // %XX) when that folder exists: it is never created, and only a plain file
  // of one link is written, silently. A `names` or `move` entry without a
  // read gets "Can't move NAME Doesn't exist." on standard output (the first
  // form also "ERROR: mReadIdxMap does not contain NAME" on standard error).
  // Progress goes to standard output.
  void SplitContig(int a, int b, Contig& middle, Contig& right);
  void SplitContigRight(std::vector<std::string>& names, Contig& newContig);
  void SplitContigRight(std::vector<std::string>& remove, std::vector<std::string>& move, int from,
                        int unused, Contig& newContig);

  // editing/TailRemoval.cpp: reads without a good mate that reach left of
  // column a, or to column b or beyond, removed; their names are appended to
  // `removed`. Good mates come from mTemplateInfo as it stands. Columns b..
  // are voted afresh and trailing pads dropped; the base segments stay empty
  // (WriteAce rebuilds them). Abandoned, the contig and `removed` are as they
  // were, or the reads are gone and named in `removed` (index, template maps,
  // base segments and mNumReads as a completed call leaves them) while the
  // consensus, its qualities and mNumPaddedBases are as they were: columns
  // b.. not voted afresh, trailing pads kept.
  void RemoveTails(int a, int b, std::vector<std::string>& removed);
};

// reading/RecordKeyFinders.cpp: record-key finders of the ACE reader. An
// abandoned search finds nothing and leaves `line` empty.
// True when the first occurrence of key in line is followed by a blank, TAB,
// LF or the end of the line.
bool ContainsWSPadded(const std::string& line, const std::string& key);
// True at once when line holds key; else reads lines until one holds it,
// false at the end of the input with the last line read in `line`.
bool FindToken(std::istream& is, const std::string& key, std::string& line);
// FindToken whose first line read that holds key must hold it as a record
// key (as ContainsWSPadded tests): otherwise false, after "Find Token How
// did we get here? ..." on standard error. A `line` that already holds key
// gives true at once, record key or not.
bool FindTokenPlusWS(std::istream& is, const std::string& key, std::string& line);

// One ACE assembly: a vector of contigs in file order, the indexes and counts
// across contigs, statistics, settings and the streaming reader's state.
class AceFile : public std::vector<Contig> {
 public:
  SequenceQualityVector mContigQualities;
  String2IntMultiMap mReadContigs;  // read name -> index of each contig
  // Whether the last read succeeded: false when a whole-file read, or the
  // streaming reader from Open on, met a file that cannot be opened or is
  // not an ACE file, counts that disagree with the contigs read (a CO record
  // beyond the AS count included), a contig whose AF lines and RD records
  // differ in number or in name at the same position ("INCONSISTENT CONTIG
  // READS: CONTIG at read N: ..."), a quality file that cannot be read, or
  // input that ended in damaged data or at an over-long line. What was read
  // stays either way.
  bool mConsistent = true;
  int mNumReads = 0;    // AS line
  int mNumContigs = 0;  // AS line
  // Statistics: filled by ComputeAllContigStats, which Read(path),
  // Read(path, quals), CleanInitFromContigs and MultiSplitContig run;
  // ReadAll, Read(istream&) and the streaming reader do not.
  int mReadsInLargeContigs = 0;
  int mWGSReadsInLargeContigs = 0;
  int mNumLargeContigs = 0;
  int mNumLargeTrimmedContigs = 0;
  int mLargeContigsLength = 0;
  int mLargeTrimmedLength = 0;
  int mN50 = 0;
  int mN50Trimmed = 0;
  float mAverageCoverage = 0;
  float mAverageTrimmedCoverage = 0;
  int mTotalLength = 0;
  int mTotalTrimmedLength = 0;
  int mMaxContigLength = 0;
  int mMaxTrimmedLength = 0;
  // Settings, set by the caller, read by the whole-file readers that take a
  // path (the trim thresholds) and the statistics (the minimum length); the
  // library never writes them.
  int mReadTrimQuality = 20;
  int mContigTrimQuality = 20;
  int mMinContigLength = 0;
  // Streaming reader: its input, the slot it fills next and the line its
  // last record parser stopped at.
  igzstream mStream;
  int mNextContig = 0;
  std::string mLine;

  AceFile() = default;
  AceFile(const AceFile&) = delete;
  AceFile& operator=(const AceFile&) = delete;

  // Number of contigs held.
  int size() const { return static_cast<int>(std::vector<Contig>::size()); }

  // The readers below (the record parsers, the streaming and whole-file
  // readers and the quality-file reader), when abandoned, mark the assembly
  // inconsistent (mConsistent false) and keep what they had read.

  // reading/ConsensusParsers.cpp, reading/PlacementParsers.cpp,
  // reading/ReadSectionParser.cpp: the record parsers. Each works on slot
  // `contig` and returns the line it stopped at, which it also leaves in
  // `line`; abandoned, both are empty, as at the end of the input. A slot
  // outside the contigs held is left alone and `line` returned as it is
  // (ParseCO says "ContigNum=N (*this).size=M" on standard error). ParseCO
  // warns of a consensus whose length is not the CO count, ParseRD of a DS
  // line without a read. ParseAF gives each read it places the name of its
  // AF line, which the read's RD record replaces.
  std::string ParseCO(std::istream& is, std::string& line, int& contig);
  std::string ParseBQ(std::istream& is, std::string& line, int& contig);
  std::string ParseAF(std::istream& is, std::string& line, int& contig);
  std::string ParseBS(std::istream& is, std::string& line, int& contig);
  std::string ParseRD(std::istream& is, std::string& line, int& contig);

  // reading/StreamingReader.cpp: the file batch by batch. Open builds the
  // slots of the AS line's contigs (for a file of very many contigs, the
  // first 65,536; the others come one by one as their CO records arrive, so
  // a file that holds fewer contigs than it announces keeps no more slots
  // than those and the head start). Open returns the AS read count, or -1
  // when the file cannot be opened ("Unable to open PATH as an ace file.") or
  // is not an ACE file ("AceFile::Open: PATH: the first line is not an AS
  // line."), which leaves this AceFile free to open another; -1 too for a
  // second file and for an AS contig count too large to hold, which ends the
  // reading. ReadContigBatch parses contigs until they hold more than 249
  // reads and returns that count; at the end of the input it returns -1,
  // the contigs of that last batch stored all the same, and -1 again on
  // every later call (and before Open). An early end (fewer contigs, or
  // reads in the last contig, than announced) is reported ("INCONSISTENT
  // ...") and, like a CO record beyond the AS count, leaves mConsistent
  // false: a C++ caller checks mConsistent once ReadContigBatch has
  // returned -1. Abandoned, Open and ReadContigBatch return -1 and the
  // streaming reader reads no further.
  int Open(std::string path);
  int ReadContigBatch();
  void Close();
  // Whether Open has opened a file (an AceFile streams one file in its
  // life), and whether the streaming reader reads no further: it has
  // reported the end (-1), met a CO record beyond the AS contig count, or
  // been closed.
  bool StreamOpened() const { return mStreaming.opened; }
  bool StreamEnded() const { return mStreaming.ended; }

  // reading/WholeFileReader.cpp: a whole ACE file in one call, with the
  // steps that prepare it for analysis. A file that cannot be opened or is
  // not an ACE file (its first line is not an AS line), or whose AS line
  // announces more contigs than can be held, is not read: the contigs held
  // stay, and mConsistent is false. Counts that disagree are reported
  // ("INCONSISTENT CONTIG READS: ...", "INCONSISTENT ACE FILE: Contigs seen
  // = ...", where only contigs with a consensus count).
  // Parses a whole ACE stream into fresh contig slots and checks its counts;
  // the read-name index and mContigQualities are left empty, and no
  // qualities, trims or statistics are made.
  void Read(std::istream& is);
  // The file, then index, qualities forced to fit (no quality file: every
  // read value 0), contig and read trims, and statistics.
  void Read(const std::string& path);
  // The file, then index, the caller's read qualities (not forced), trims
  // and statistics, with progress on standard output ("AceFile::Add N read
  // qualities.", "CalculateContigTrims...done.", "CalculateReadTrims...done.").
  void Read(const std::string& path, SequenceQualityVector& quals);
  // The index and statistics, for contigs built or changed without a reader.
  void CleanInitFromContigs();

  // reading/AceAndQualityReader.cpp: an ACE file with its quality file, then
  // qualities forced to fit and trims; no statistics (set mMinContigLength,
  // then call ComputeAllContigStats). A quality file that cannot be opened
  // ("Unable to open NAME") or read to its end leaves mConsistent false; its
  // reads keep the placeholder value 0 where it gave them none.
  // PREFIX.ace and PREFIX.qual, each from its ".gz" twin when there is one
  // that can be read (a directory is none);
  // the quality file is optional: when neither PREFIX.qual nor its twin
  // exists, none is read.
  void ReadAll(const std::string& prefix);
  // Both files required; "Reading NAME...done." on standard error for each.
  void ReadAll(const std::string& ace, const std::string& qual);

  // reading/AssemblyFileSearch.cpp: finding assembly files by name; false
  // when abandoned, with `path` as it was.
  // Whether NAME.gz can be opened for reading; a directory of that name
  // does not count.
  static bool gzExists(const std::string& name);
  // Replaces `path` by the greatest entry name (in byte order) of its
  // directory that begins with it; true when the result holds ".ace", but
  // `path` is replaced either way. False, `path` as it was, when the
  // directory cannot be listed or has no such entry ("." and ".." never
  // count, nor other names beginning with '.' when `path` names no prefix:
  // empty, or ending in '/').
  static bool FindNewestAce(std::string& path);

  // reading/QualityFileReader.cpp: per-read quality files. An abandoned
  // GetNextQuality returns false with `quality` empty.
  // The record whose ">NAME DESCRIPTION" header the shared line buffer
  // (readbuf) holds, with the values of the lines up to the next header,
  // which stays in readbuf for the next call. Set readbuf[0] = '^' before the
  // first call on a stream (its first line is then read as the header, a
  // UTF-8 byte-order mark in front of it dropped), or the line readbuf last
  // held is taken for a header, and read no other line in between. True
  // when the record holds a value; a record without values gives false too,
  // so loop on the stream.
  bool GetNextQuality(std::istream& is, SequenceQuality& quality);
  // Sizes the read records, then attaches every record of the file as
  // AttachReadQuality does; needs BuildReadHash first.
  void GetReadsQuality(std::istream& is);

  // qualities/ReadIndex.cpp: the read-name to contig index (mReadContigs),
  // left empty when abandoned. It holds one entry per read (a name twice in a
  // contig: twice). Each contig's mReadIdxMap is updated, not emptied: a
  // repeated name points to its last read, and a name the contig no longer
  // holds keeps its old index.
  void BuildReadHash();
  // Enters the reads of contigs first..end-1 (clipped to the contigs held)
  // into the index, for contigs read since it was last built or extended.
  void AddToReadHash(int first, int end);

  // qualities/ReadQualities.cpp: attaching, copying and forcing quality
  // records. Abandoned, the records reached are changed and the others stay
  // as they were.
  // Sizes the read records, says "AceFile::Add N read qualities." on
  // standard output, then attaches each record as AttachReadQuality does.
  void AddReadsQuality(SequenceQualityVector& quals);
  // Each contig's BQ values (mConsensusQuality) into its record of
  // mContigQualities, which gets one record per contig.
  void CopyBQToQuality();
  // Forces every record to its sequence's length: a contig record (of
  // mContigQualities) that does not fit becomes all 20s, each contig gets
  // one read record per read, and a read record that does not fit becomes
  // all 0s; a replaced record that held values is reported ("Forcing ...")
  // on standard error.
  void AddFakeQualityValues();
  // Gives every contig one read-quality record per read; records already
  // present keep their content.
  void SizeReadQualities();
  // Spreads a quality record over the read of its name that each contig
  // indexing it gives (mReadContigs, then mReadIdxMap: the last read of a
  // repeated name), when that read's record exists (SizeReadQualities) and
  // is still empty: the first record to reach a read wins. Pads get 0, the
  // bases the values in turn (from the back for a 'C' read); surplus values
  // are dropped, and a base left without one is reported ("NAME Hey
  // tempsize=...") and leaves the record short, all 0s once forced.
  void AttachReadQuality(const SequenceQuality& quality);
  // The same steps for contigs first..end-1 alone, for callers that load
  // qualities batch by batch: once forced, a contig's records no longer
  // change, so each contig needs these steps once.
  void SizeReadQualities(int first, int end);
  void CopyBQToQuality(int first, int end);
  void AddFakeQualityValues(int first, int end);

  // qualities/Trims.cpp: contig, read and BAC trims. Abandoned, the read
  // trims are computed for the contigs reached.
  // Contig::CalculateTrim on every contig, from its BQ values.
  void CalculateContigTrims(int threshold);
  // Per read the first and last offset whose value reaches the threshold
  // (-1 and -1 when none), moved inward past an 'X' or 'x' run found in the
  // first 50 or last 49 positions of a read longer than 50. A contig without
  // one record per read is passed over, and a record of another length than
  // its read gives -1 and -1, each with an ERROR line on standard error; an
  // empty record is first filled with 20s.
  void CalculateReadTrims(int threshold);
  void CalculateReadTrims(int threshold, int first, int end);  // contigs first..end-1
  // Five letters, a digit, a letter and four digits, then anything.
  bool IsBACName(std::string name);
  // Recomputes the contig trims from mContigQualities (CopyBQToQuality
  // first), then mBACStart and mBACEnd: the smallest and largest column,
  // align start + read trim offset (1-based and 0-based summed as they are),
  // of the BAC-named reads' trims (CalculateReadTrims first), and the BAC
  // trim: that span cut to the contig trim. All -1 without a contig trim; a
  // contig without BAC reads gets mBACStart = mBACTrimStart = size() and
  // mBACEnd = mBACTrimEnd = -1, an empty span.
  void CalculateBACContigTrims(int threshold);

  // analysis/AssemblyStatistics.cpp: lengths, N50s, read counts and average
  // coverages of the assembly, into the statistic members. Abandoned, the
  // members and the caller's list stay as they were, and the N50s are 0.
  // A contig's trimmed length is mTrimEnd - mTrimStart + 1: 1 without a trim.
  // Large: a (trimmed) length of at least mMinContigLength; WGS reads: names
  // that hold "gnl|ti|".
  void ComputeAllContigStats();
  // The first large length, longest first, at which the running sum reaches
  // half of mTotalLength (mTotalTrimmedLength) as the last
  // ComputeAllContigStats stored it; 0 when it never does.
  int N50() const;
  int N50Trimmed() const;
  // Appends the (trimmed) lengths of the large contigs, then sorts the whole
  // list, earlier entries included, longest first.
  void GetSortedSizes(std::vector<int>& sizes) const;
  void GetSortedSizesTrimmed(std::vector<int>& sizes) const;
  // The reads whose trimmed parts cover a column (read trims needed), per
  // column of the large contigs (their trimmed columns for the trimmed
  // form); NaN when no contig counts.
  void CalcAverageCoverage();
  void CalcAverageCoverageTrimmed();

  // editing/ContigPrefixing.cpp: a text put in front of every contig name.
  void PrefixContigs(const std::string& prefix);

  // editing/ContigRemoval.cpp: one contig and its quality record taken out,
  // the AS counts lowered; the read-name index and statistics are left as
  // they were (CleanInitFromContigs rebuilds them). An index outside the
  // contigs changes nothing, after "ERROR: RemoveContig given contig I out
  // of N" on standard error.
  void RemoveContig(int i);

  // editing/SharedTemplates.cpp: contigs and template records related by
  // template names; both refill the template caches they read.
  // Appends the index of every other contig that holds a template of contig c,
  // in IntSet order (ascending below 193 contigs); every contig's cache is
  // refilled. A bad c gives an "ERROR: GetContigsSharingTemplates ..." line.
  void GetContigsSharingTemplates(int c, std::vector<int>& out);
  // Appends a's records whose name contains a template name of both contigs,
  // once per such name (T1 and T10 both match T10); a bad index adds nothing.
  void FindTemplatesBetween(Contig& a, Contig& b, std::vector<TemplateInfo>& out);
  void FindTemplatesBetween(int i, int j, std::vector<TemplateInfo>& out);

  // editing/MultiSplit.cpp: contig c split at the regions starts[k]..ends[k]
  // in turn; kept middle and right pieces are appended, discarded left
  // pieces deleted at the end. A region whose split SplitContig would refuse
  // is skipped after one line, "ERROR: MultiSplitContig: ... nothing was
  // changed.", on standard error; the other regions are split as usual.
  // Each region is split with SplitContig (good mates from the cache as it
  // stands); a piece is kept unless it has no columns, or is shorter than
  // minLength without template cover. After each region the read-name index
  // and statistics are rebuilt and AdjustSplitPoints rewrites the later
  // `starts` and `ends`. A bad c, or fewer ends than starts, changes nothing
  // after an ERROR line on standard error. Progress goes to standard output.
  // Abandoned, the regions split until then stay split and every piece that
  // holds reads stays in the assembly (a discarded left piece may not yet be
  // deleted); the region being split is as it was, or split; the read-name
  // index may be left empty and the statistics as they were.
  void MultiSplitContig(int minLength, int c, std::vector<int>& starts, std::vector<int>& ends);

  // editing/SplitPointAdjustment.cpp: after the split of region k into the
  // contigs left, middle and right (-1 for a piece not kept), the later
  // regions moved to the piece that holds them, in its columns. The pieces
  // are tried by read count, more first (ties: left, middle, right); a
  // region whose start column no piece holds gets regionContigs -1. Only
  // regions present in all three lists are moved. Abandoned, no later
  // region is carried: each gets regionContigs -1, its columns as they were.
  void AdjustSplitPoints(int k, int left, int middle, int right, std::vector<int>& starts,
                         std::vector<int>& ends, std::vector<int>& regionContigs);

 private:
  // The streaming reader's own state, beside the members its callers see.
  struct StreamingState {
    bool opened = false;
    bool ended = false;
  };
  StreamingState mStreaming;

  // Open and ReadContigBatch without their guard, which
  // acereading::StreamingReader runs as steps of a larger operation.
  int OpenStream(const std::string& path);
  int ReadStreamBatch();
  friend class acereading::StreamingReader;
};

// analysis/AssemblyStatistics.cpp: the order of the sorted sizes, longest
// first.
bool Ace_lt_int(int a, int b);

// A piece of one split and its read count, as AdjustSplitPoints ranks the
// pieces: more reads first.
class ReadSize {
 public:
  int mContig = -1;
  int mReadCount = 0;

  bool operator<(const ReadSize& other) const { return mReadCount > other.mReadCount; }
};
