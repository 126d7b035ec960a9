// The object behind one Java handle: one assembly read batch by batch and the
// per-column result arrays that Java fetches element by element.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AceFile.h"

class QualityRecordCache;

// Java computes one array for one contig, then reads it with the matching
// Get operation; each array keeps its contents until the next Compute call
// that fills or empties it. Contig indexes run from 0 to size() - 1; other
// indexes are answered with the "none" result of each operation.
// No operation lets an exception out (the constructor aside, which throws
// std::bad_alloc as any allocation does). One that runs out of memory writes
// "ERROR: Ace_NAME: out of memory; the operation was abandoned." under its
// Java method's name and gives -1 (Open, ReadContigBatch, GetReadQuality:
// an abandoned Open or ReadContigBatch has ended the reading), no text from
// GetAlignedCharacters (null in Java, as from its export), or, from a
// Compute operation, its arrays empty; an abandoned Close has ended the
// reading all the same.
class Ace {
 public:
  Ace();
  ~Ace();
  Ace(const Ace&) = delete;
  Ace& operator=(const Ace&) = delete;

  AceFile mAceFile;
  // End points of the wrongly oriented templates of the last contig asked.
  std::vector<int> mRStart1;
  std::vector<int> mREnd1;
  std::vector<int> mRStart2;
  std::vector<int> mREnd2;
  // Per-column arrays, one element per padded consensus column.
  std::vector<int> mTemplateSpan;
  std::vector<int> mTemplateCoverage;
  std::vector<int> mBadTemplateCoverage;
  std::vector<int> mCoverage;
  std::vector<int> mQuality;
  std::vector<int> mBACCoverage;
  std::vector<int> mWGSCoverage;
  std::vector<int> mHQDescrepency;

  // Reading the assembly.
  // The contigs the AS line announced (or the slots held, when more), from
  // Open on: a slot no batch has filled yet answers as an empty contig.
  int size() const;
  int ContigNum() const;
  // The AS read count; -1 when the file cannot be opened, is not an ACE
  // file (its first line is not an AS line), or this Ace has already opened
  // one (an Ace reads one file in its life; a file refused as not ACE does
  // not count as it); -1 too, ending the reading, for an AS contig count
  // too large to hold. Each refusal says why on standard error.
  int Open(const char* path);
  // The read count of the batch when it exceeds 249, -1 at the end of the
  // file: the contigs of that last batch are stored all the same. -1 also
  // before Open and after the end or Close.
  int ReadContigBatch();
  // Closes the file; no batch reads after it. Closing fails only when
  // mAceFile.mStream was asked for exceptions: then "ERROR: Ace_Close: ...",
  // and the reading has ended all the same.
  void Close();

  // Contig counts and names; -1 (no name) for an index outside the contigs.
  int GetNumReads(int c) const;
  int GetContigSize(int c) const;
  std::optional<std::string_view> GetContigName(int c) const;

  // Read qualities and the characters of reads under a column.
  // The number of read records that this call filled, -1 when the file
  // cannot be opened (the later steps still run, so the arrays stay usable:
  // the read-name index, the contig quality copies, the records forced to
  // the reads' lengths and the trims).
  // Each call serves the contigs read since the previous one (every contig
  // when no file was opened), whose records are then final: call it after
  // each batch, or once at the end. It forces the records to fit and
  // computes read trims at threshold 1. "Unable to open PATH" and "Reading
  // PATH...done." go to standard error.
  int GetReadQuality(const char* path);
  // GetReadQuality for a path that spells no file name (a Java string with
  // an unpaired surrogate or a NUL), as for a file that cannot be opened:
  // "Unable to open SHOWN", the later steps, and -1.
  int GetReadQualityWithoutFile(const char* shown);
  // Contig::GetAlignedCharacter of contig c; '#' for a bad c.
  char GetAlignedCharacter(int c, int read, int column) const;
  // Contig::GetAlignedCharacters of contig c; empty for a bad c, no text
  // when abandoned.
  std::optional<std::string> GetAlignedCharacters(int c, int from, int to, int column) const;

  // Per-column arrays of contig c. A bad c leaves the first five as they
  // were, and so does ComputeTemplateCoverage for a contig without columns;
  // ComputeHQDescrepency and ComputeQuality empty their array first, which
  // stays empty for a bad c and for reads without quality records (see
  // Contig::GetHQDescrepency). ComputeQuality copies the BQ values, fewer
  // where the BQ record stops short of the columns.
  void ComputeCoverage(int c);
  void ComputeHQDescrepency(int c);
  void ComputeWGSBACCoverage(int c);
  void ComputeTemplateCoverage(int c);
  void ComputeBadTemplateCoverage(int c);
  void ComputeTemplateSpan(int c);
  void ComputeQuality(int c);

  // Element i of an array, -1 outside it.
  int GetCoverage(int i) const;
  int GetHQDescrepency(int i) const;
  int GetWGSCoverage(int i) const;
  int GetBACCoverage(int i) const;
  int GetTemplateCoverage(int i) const;
  int GetBadTemplateCoverage(int i) const;
  int GetTemplateSpan(int i) const;
  int GetQuality(int i) const;

  // Bad templates of contig c, from the template records that the last
  // ComputeBadTemplateCoverage or ComputeTemplateSpan of c stored; each is
  // also listed on standard output, one line of TAB-separated c, then name,
  // flag, align start and length of read 1 and of read 2. A read's start and
  // end run in its own direction: a 'U' read from its align start to its
  // last column (1-based), any other read from its last column back to its
  // align start. A bad c leaves no bad template.
  void ComputeBadTemplateEndPoints(int c);
  int GetNumBadTemplates() const;
  int GetRStart1(int i) const;
  int GetREnd1(int i) const;
  int GetRStart2(int i) const;
  int GetREnd2(int i) const;

 private:
  // Contigs that the batches have filled: all of them after the end of the
  // file, where the slots no batch reached stay without reads.
  int ContigsReadSoFar() const;
  // GetReadQuality without its guard; `namesFile` false for a name that no
  // file can have, which reads as a file that cannot be opened.
  int LoadBatchQualities(const std::string& name, bool namesFile);
  // ComputeBadTemplateEndPoints without its guard, into emptied arrays.
  void ListBadTemplateEndPoints(int c);
  // Loads the qualities of contigs first..end-1 from the file `name`;
  // `keepFile` lets the file's records be kept for later calls.
  int LoadReadQualities(const std::string& name, bool namesFile, int first, int end, bool keepFile);
  // Element i of an array, -1 when i lies outside it.
  static int ElementAt(const std::vector<int>& array, int i);
  bool IsContig(int c) const { return c >= 0 && c < size(); }
  Contig& ContigAt(int c);
  const Contig& ContigAt(int c) const;

  // The quality file that the last call read, for the calls of later
  // batches, and the number of contigs whose qualities are final.
  std::unique_ptr<QualityRecordCache> mQualityCache;
  int mQualityContigs = 0;
  // Stands for a slot that no CO record has filled yet.
  Contig mUnreadSlot;
};
