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
// mPaired is set.
class TemplateInfo {
 public:
  std::string mName;
  int mSpan{};
  int mInsertSize{};
  bool mProperPair{};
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
  int mLineWidth = 100;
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
  std::vector<int> mReadTrimStart;
  std::vector<int> mReadTrimEnd;
  std::vector<BaseSegment> mBaseSegments;
  std::vector<std::string> mQALines;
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

  // reading/TemplateRecording.cpp: the template maps from a read's DS text.
  // Abandoned, the read may lack its template entries.
  void RecordTemplateInfo(int read);

  // qualities/Trims.cpp: the contig trim at a quality threshold.
  void CalculateTrim(int threshold);

  // The per-column arrays below, and the list and record outputs of the
  // analyses, are left empty by an abandoned call; so is the template cache
  // when the call was refilling it.

  // analysis/ReadCoverage.cpp: read depth per column and its averages.
  int CalcCoverage(int column) const;
  int CalcCoverageTrimmed(int column) const;
  int CalcP20Coverage(int column) const;
  void GetCoverage(std::vector<int>& coverage) const;
  float CalcAverageCoverage() const;
  float CalcAverageTrimmedCoverage() const;
  float CalcAverageP20Coverage() const;
  int CountP20Bases() const;

  // analysis/QualityDiscrepancies.cpp: high-quality read bases that differ
  // from the consensus.
  void GetHQDescrepency(std::vector<int>& discrepancy) const;

  // analysis/WGSBACCoverage.cpp: read depth split into WGS and BAC reads.
  void GetWGSBACCoverage(std::vector<int>& wgs, std::vector<int>& bac) const;

  // analysis/ReadMatching.cpp: read bases that match the consensus, and read
  // names that hold a text.
  int GetMatchingBases(int read) const;
  int GetMatchingBasesTrimmed(int read) const;
  int CountReadsMatching(std::string text) const;
  bool AllReadsMatch(std::string text) const;
  bool NoReadsMatch(std::string text) const;

  // analysis/TrimmedConsensus.cpp: the trimmed, depadded consensus, appended
  // to `out` with this contig's name and description; abandoned, `out` is
  // left as it was.
  void GetTrimmedDepadded(Sequence& out) const;

  // analysis/WindowQueries.cpp: reads that overlap a column window. The two
  // text queries return an empty string when abandoned.
  int GetNumReadsInWindow(int from, int to) const;
  std::string GetWindowReadName(int from, int to, int k) const;
  std::string GetAlignedCharacters(int from, int to, int column) const;

  // analysis/AlignedCharacters.cpp: what one read shows at one column.
  char GetAlignedCharacter(int read, int column) const;

  // analysis/TemplateRecords.cpp: the template records (mTemplateInfo).
  void GetTemplateInfo(std::vector<TemplateInfo>& templates);
  void ChooseBestTemplatePair(std::vector<int>& reads, int& gap);
  void RebuildTemplateInfo();

  // analysis/TemplateCoverage.cpp: template, bad-template and span arrays.
  void BuildTemplateStartEnd(std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                             Int2IntMap& ends);
  void BuildBadTemplateStartEnd(std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                                Int2IntMap& ends);
  void BuildTemplateSpanStartEnd(std::vector<TemplateInfo>& templates, Int2IntMap& starts,
                                 Int2IntMap& ends);
  void GetTemplateCoverage(std::vector<int>& coverage);
  void GetBadTemplateCoverage(std::vector<int>& coverage);
  void GetTemplateSpan(std::vector<int>& span);
  // Abandoned, false.
  bool TemplateCoverIsZero();

  // analysis/TemplateMates.cpp: mate tests from the cached records.
  bool HasMateInContig(std::string readName);
  bool HasGoodMateInContig(std::string readName);

  // consensus/ColumnVote.cpp: the consensus vote at one column, and its
  // tracing form, which prints what it decides by on standard output.
  void ComputeConsensus(int pos, char& base, int& quality) const;
  void ComputeConsensus2(int pos, char& base, int& quality) const;

  // consensus/ConsensusRecompute.cpp: the vote over a range of columns, and
  // a whole new consensus for a contig of copied reads. Out of memory, the
  // consensus operations say so and leave the contig as it was. A new
  // consensus longer than the contig's columns plus the bases of its reads
  // (reads placed far apart) is refused with one line, "ERROR:
  // CreateConsensusForCopy: ... nothing was changed.", on standard error,
  // and the contig is left as it was.
  void ComputeConsensus(int from, int to);
  void CreateConsensusForCopy();

  // consensus/SyntheticBaseSegments.cpp: base segments rebuilt greedily from
  // the reads that agree with the consensus.
  void ComputeSyntheticBS();

  // The writer and printouts, abandoned, may have written part of their text.

  // output/AceContigWriter.cpp: the contig as an ACE block (no AS line),
  // with one warning on standard error when the block will not read back as
  // written.
  void WriteAce(std::ostream& os);

  // output/BACTrimmedFasta.cpp: the BAC-trimmed consensus as a FASTA record,
  // whole or not at all: abandoned, it writes nothing and returns 0.
  int PrintBACTrimmedContig(std::ostream& os, int minLength) const;

  // output/AlignmentPrintout.cpp: consensus and reads in column blocks.
  void PrintAlignment(std::ostream& os, int start, int end) const;
  void PrintAlignmentWithQuality(std::ostream& os, int start, int end) const;

  // output/TemplatePrintout.cpp: the template records as text.
  void PrintTemplateInfo(std::ostream& os);

  // The editing operations, here and in AceFile, let no exception out: one
  // that runs out of memory writes "ERROR: NAME: out of memory; the operation
  // was abandoned." and ends, with no read lost. Reads an operation picks by
  // column move or go whatever their names; of a name that several reads
  // carry, an operation given the name warns and takes the last one left.

  // editing/ReadRemoval.cpp: taking one named read out of the contig.
  void RemoveRead(std::string readName);

  // editing/ReadCopying.cpp: appending a copy of a named read to another contig.
  void CopyRead(Contig& destination, std::string readName);

  // editing/ReadAppending.cpp: reads appended at given columns; the new reads
  // enter neither the read-name index nor the template maps.
  void AddReads(SequenceVector& reads, SequenceQualityVector& quals, std::vector<int>& offsets);
  void AddReads(SequenceVector& reads, std::vector<int>& starts);
  void AddReadsNoBS(SequenceVector& reads, std::vector<int>& starts, std::vector<char>& flags);
  void AddReadsNoBS(SequenceVector& reads, std::vector<int>& starts);

  // editing/ContigCopying.cpp: making another contig a copy of this one.
  void CopyContig(Contig& destination);

  // editing/AlignStartShift.cpp: all align starts shifted so the smallest is newMin.
  void FixupAlignStarts(int newMin, int& minStart, int& maxStart);

  // editing/ConsensusCopy.cpp: columns from..to of src's consensus into columns pos...
  void CopyConsensus(int pos, Contig& src, int from, int to);

  // editing/PadTailTrim.cpp: the trailing pad columns dropped.
  void TrimPadTail();

  // editing/ChangePoints.cpp: the columns that a list of reads covers.
  void FindConsensusChangePoints(std::vector<std::string>& names, int& first, int& last);

  // editing/ReadSets.cpp: the left, middle and right reads of a split at columns a and b.
  void FindReadSets(int a, int b, std::vector<std::string>& left, std::vector<std::string>& middle,
                    std::vector<std::string>& right);

  // editing/ReverseComplement.cpp: consensus and reads reverse-complemented.
  void ReverseComplementContig();

  // editing/ContigMerging.cpp: another contig's reads copied in at a column
  // offset. A merged consensus longer than both contigs' columns and read
  // bases plus a positive offset (reads placed far apart) is refused with one
  // line, "ERROR: MergeContigRight: ... nothing was changed.", on standard
  // error, and neither contig changes; an offset too large for memory ends
  // with the out-of-memory line.
  void MergeContigRight(Contig& other, int offset);

  // editing/ContigSplitting.cpp: reads moved into new contigs, by name or by
  // the read sets of two columns. Each new contig's consensus spans its reads;
  // a split that would make one longer than the split contig and the new
  // contig hold, their columns plus the bases of their reads (reads placed
  // far apart), is refused with one line on standard error, "ERROR:
  // SplitContig: ..." or "ERROR: SplitContigRight: ...", ending "nothing was
  // changed.": no read moves or is dropped and no contig is renamed.
  void SplitContig(int a, int b, Contig& middle, Contig& right);
  void SplitContigRight(std::vector<std::string>& names, Contig& newContig);
  void SplitContigRight(std::vector<std::string>& remove, std::vector<std::string>& move, int from,
                        int unused, Contig& newContig);

  // editing/TailRemoval.cpp: reads without a good mate that reach outside columns a..b removed.
  void RemoveTails(int a, int b, std::vector<std::string>& removed);
};

// reading/RecordKeyFinders.cpp: record-key finders of the ACE reader. An
// abandoned search finds nothing and leaves `line` empty.
// True when the first occurrence of key in line is followed by a blank, TAB,
// LF or the end of the line.
bool ContainsWSPadded(const std::string& line, const std::string& key);
// True at once when line holds key; else reads lines until one holds it.
bool FindToken(std::istream& is, const std::string& key, std::string& line);
// FindToken, then requires the occurrence found to be a record key.
bool FindTokenPlusWS(std::istream& is, const std::string& key, std::string& line);

// One ACE assembly: a vector of contigs in file order, the indexes and counts
// across contigs, statistics, settings and the streaming reader's state.
class AceFile : public std::vector<Contig> {
 public:
  SequenceQualityVector mContigQualities;
  String2IntMultiMap mReadContigs;  // read name -> index of each contig
  // Whether the last read succeeded: false when a whole-file read, or the
  // streaming reader from Open on, met a file that cannot be opened or is
  // not an ACE file, counts that disagree with the contigs read, a quality
  // file that cannot be read, or input that ended in damaged data or at an
  // over-long line. What was read stays either way.
  bool mConsistent = true;
  int mNumReads = 0;    // AS line
  int mNumContigs = 0;  // AS line
  // Statistics: filled by ComputeAllContigStats (the whole-file readers and
  // the multi-point split run it); the streaming road never does.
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
  // Settings, set by the caller, read by the whole-file readers (the trim
  // thresholds) and the statistics (the minimum length); the library never
  // writes them.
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
  // `line`; abandoned, both are empty, as at the end of the input.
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
  // when the file cannot be opened or is not an ACE file (its first line is
  // not an AS line), which leaves this AceFile free to open another. A C++
  // caller checks mConsistent once ReadContigBatch has returned -1.
  // Abandoned, Open and ReadContigBatch return -1 and the streaming reader
  // reads no further.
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
  // not an ACE file (its first line is not an AS line) is not read: the
  // contigs held stay, and mConsistent is false.
  // Parses a whole ACE stream into fresh contig slots and checks its counts.
  void Read(std::istream& is);
  // The file, then index, qualities forced to fit, trims and statistics.
  void Read(const std::string& path);
  // The file, then index, the caller's read qualities, trims and statistics.
  void Read(const std::string& path, SequenceQualityVector& quals);
  // The index and statistics, for contigs built or changed without a reader.
  void CleanInitFromContigs();

  // reading/AceAndQualityReader.cpp: an ACE file with its quality file, then
  // qualities forced to fit and trims. A quality file that cannot be opened
  // or read to its end leaves mConsistent false; its reads keep placeholder
  // values where it gave them none.
  // PREFIX.ace and PREFIX.qual, each from its ".gz" twin when there is one;
  // the quality file is optional: when neither PREFIX.qual nor its twin
  // exists, none is read.
  void ReadAll(const std::string& prefix);
  void ReadAll(const std::string& ace, const std::string& qual);

  // reading/AssemblyFileSearch.cpp: finding assembly files by name; false
  // when abandoned, with `path` as it was.
  // Whether NAME.gz can be opened for reading.
  static bool gzExists(const std::string& name);
  // Replaces `path` by the greatest entry name (in byte order) of its
  // directory that begins with it; true when the result holds ".ace".
  static bool FindNewestAce(std::string& path);

  // reading/QualityFileReader.cpp: per-read quality files. An abandoned
  // GetNextQuality returns false with `quality` empty.
  bool GetNextQuality(std::istream& is, SequenceQuality& quality);
  void GetReadsQuality(std::istream& is);

  // qualities/ReadIndex.cpp: the read-name to contig index (mReadContigs),
  // left empty when abandoned.
  void BuildReadHash();
  // Enters the reads of contigs first..end-1 into the index, for contigs
  // read since the index was last built or extended.
  void AddToReadHash(int first, int end);

  // qualities/ReadQualities.cpp: attaching, copying and forcing quality
  // records. Abandoned, the records reached are changed and the others stay
  // as they were.
  void AddReadsQuality(SequenceQualityVector& quals);
  void CopyBQToQuality();
  void AddFakeQualityValues();
  // Gives every contig one read-quality record per read; records already
  // present keep their content.
  void SizeReadQualities();
  // Spreads a quality record over every placed read of its name whose
  // record is still empty: the first record to reach a read wins.
  void AttachReadQuality(const SequenceQuality& quality);
  // The same steps for contigs first..end-1 alone, for callers that load
  // qualities batch by batch: once forced, a contig's records no longer
  // change, so each contig needs these steps once.
  void SizeReadQualities(int first, int end);
  void CopyBQToQuality(int first, int end);
  void AddFakeQualityValues(int first, int end);

  // qualities/Trims.cpp: contig, read and BAC trims. Abandoned, the read
  // trims are computed for the contigs reached.
  void CalculateContigTrims(int threshold);
  void CalculateReadTrims(int threshold);
  void CalculateReadTrims(int threshold, int first, int end);  // contigs first..end-1
  bool IsBACName(std::string name);
  void CalculateBACContigTrims(int threshold);

  // analysis/AssemblyStatistics.cpp: lengths, N50s, read counts and average
  // coverages of the assembly, into the statistic members. Abandoned, the
  // members and the caller's list stay as they were, and the N50s are 0.
  void ComputeAllContigStats();
  int N50() const;
  int N50Trimmed() const;
  void GetSortedSizes(std::vector<int>& sizes) const;
  void GetSortedSizesTrimmed(std::vector<int>& sizes) const;
  void CalcAverageCoverage();
  void CalcAverageCoverageTrimmed();

  // editing/ContigPrefixing.cpp: a text put in front of every contig name.
  void PrefixContigs(const std::string& prefix);

  // editing/ContigRemoval.cpp: one contig and its quality record taken out,
  // the AS counts lowered; the read-name index and statistics are left as
  // they were (CleanInitFromContigs rebuilds them).
  void RemoveContig(int i);

  // editing/SharedTemplates.cpp: contigs and template records related by
  // template names; both refill the template caches they read.
  // Appends the index of every other contig that holds a template of contig c.
  void GetContigsSharingTemplates(int c, std::vector<int>& out);
  // Appends a's records whose name contains a template name of both contigs.
  void FindTemplatesBetween(Contig& a, Contig& b, std::vector<TemplateInfo>& out);
  void FindTemplatesBetween(int i, int j, std::vector<TemplateInfo>& out);

  // editing/MultiSplit.cpp: contig c split at the regions starts[k]..ends[k]
  // in turn; kept middle and right pieces are appended, discarded left
  // pieces deleted at the end. A region whose split SplitContig would refuse
  // is skipped after one line, "ERROR: MultiSplitContig: ... nothing was
  // changed.", on standard error; the other regions are split as usual.
  void MultiSplitContig(int minLength, int c, std::vector<int>& starts, std::vector<int>& ends);

  // editing/SplitPointAdjustment.cpp: after the split of region k into the
  // contigs left, middle and right (-1 for a piece not kept), the later
  // regions moved to the piece that holds them, in its columns.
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
