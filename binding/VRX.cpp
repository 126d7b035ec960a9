// The object behind one Java handle: the one ACE file it reads, read
// qualities, the characters under a column, and the per-column arrays.
#include "VRX.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "AbandonedOperation.h"
#include "AceReading.h"
#include "AnalysisSteps.h"
#include "QualityRecordCache.h"
#include "QualitySteps.h"
#include "ReadArrays.h"
#include "ReadingSteps.h"
#include "SaturatedInt.h"

namespace {

// Every operation of an Ace that allocates runs under the library's guard
// (RunGuardedOr, RunGuarded), named for its Java method, so that running out
// of memory is reported as the export always reported it, and no exception
// reaches a C++ caller either.

// A per-column array computation: abandoned, its arrays are left empty, so
// that Java reads -1 everywhere rather than an earlier contig's values.
template <typename Body>
void GuardedArrays(const char* javaName, std::initializer_list<std::vector<int>*> arrays,
                   Body&& body) noexcept {
  if (RunGuarded(javaName, body)) return;
  for (std::vector<int>* array : arrays) array->clear();
}

}  // namespace

// The quality record cache is an internal type: held through a pointer, it
// stays out of the public header.
Ace::Ace() : mQualityCache(std::make_unique<QualityRecordCache>()) {}

Ace::~Ace() = default;

// Opening, batch reading and closing the one ACE file that an Ace reads.

// Slots of a file of very many contigs are built as their CO records arrive;
// Java sees every slot the AS line announced from the start, the ones not
// read yet as the default contigs they stand for.
int Ace::size() const { return acereading::AnnouncedSlots(mAceFile); }

// A slot not read yet answers as the default contig it stands for: its
// reads, size and name are those of one (an operation on it fills only its
// caches).
const Contig& Ace::ContigAt(int c) const {
  return c < mAceFile.size() ? mAceFile[static_cast<size_t>(c)] : mUnreadSlot;
}

Contig& Ace::ContigAt(int c) {
  if (c < mAceFile.size()) return mAceFile[static_cast<size_t>(c)];
  mUnreadSlot = Contig();  // operations on it may fill its caches
  return mUnreadSlot;
}

int Ace::ContigNum() const { return size(); }

// The reader refuses a file it cannot open, a file that is not an ACE file
// and a second file, with a message and -1, so a bad path never ends the
// Java application.
//
// Each operation runs the library's steps unguarded inside its own guard: one
// that runs out of memory ends the whole operation, reported once under its
// Java name.
int Ace::Open(const char* path) {
  return RunGuardedOr("Ace_Open", -1,
                      [&] { return acereading::StreamingReader::Open(mAceFile, path); });
}

int Ace::ReadContigBatch() {
  return RunGuardedOr("Ace_ReadContigBatch", -1,
                      [&] { return acereading::StreamingReader::ReadContigBatch(mAceFile); });
}

// No contig comes after the file is closed: once every contig read has its
// qualities, no read can need the kept records.
// Closing throws only for a caller that asked mAceFile.mStream for
// exceptions; the reading has ended all the same.
void Ace::Close() {
  RunGuarded("Ace_Close", [this] { acereading::StreamingReader::Close(mAceFile); });
  if (mQualityContigs >= std::min(mAceFile.mNextContig, mAceFile.size())) mQualityCache->Release();
}

// ---------------------------------------------------------------------------
// Read counts, sizes and names of the contigs held so far.

int Ace::GetNumReads(int c) const {
  return IsContig(c) ? static_cast<int>(ContigAt(c).mReads.size()) : -1;
}

int Ace::GetContigSize(int c) const { return IsContig(c) ? ContigAt(c).size() : -1; }

std::optional<std::string_view> Ace::GetContigName(int c) const {
  if (!IsContig(c)) return std::nullopt;
  return std::string_view(ContigAt(c).mName);
}

// ---------------------------------------------------------------------------
// Read qualities from a per-read quality file, with the records and trims
// derived from them.
//
// Once a contig's records are forced to the lengths of its sequences, no
// later call can change them: a read keeps the first record it received.
// So each call processes only the contigs read since the last one, and a
// quality file is read once and kept in memory for the calls that follow,
// as long as it stays unchanged and later batches may still need it.

namespace {

// Read records that hold values, over the reads of contigs first..end-1.
int CountFilledReadRecords(const AceFile& assembly, int first, int end) {
  int filled = 0;
  for (int c = first; c < end; ++c) {
    const Contig& contig = assembly[static_cast<size_t>(c)];
    const int records = readarrays::ReadsWithEntries(contig, readarrays::kReadQuality);
    for (int j = 0; j < records; ++j) filled += contig.mReadQuality[j].empty() ? 0 : 1;
  }
  return filled;
}

}  // namespace

int Ace::ContigsReadSoFar() const {
  if (mAceFile.StreamEnded()) return mAceFile.size();
  return std::clamp(mAceFile.mNextContig, 0, mAceFile.size());
}

int Ace::GetReadQuality(const char* path) {
  return RunGuardedOr("Ace_GetReadQuality", -1, [&] { return LoadBatchQualities(path, true); });
}

int Ace::GetReadQualityWithoutFile(const char* shown) {
  return RunGuardedOr("Ace_GetReadQuality", -1, [&] { return LoadBatchQualities(shown, false); });
}

int Ace::LoadBatchQualities(const std::string& name, bool namesFile) {
  // Without a file opened the contigs were placed by other hands, and may
  // change between calls: every contig is processed on every call.
  if (!mAceFile.StreamOpened())
    return LoadReadQualities(name, namesFile, 0, mAceFile.size(), false);

  const int first = std::min(mQualityContigs, mAceFile.size());
  const int end = std::max(first, ContigsReadSoFar());
  const int attached = LoadReadQualities(name, namesFile, first, end, true);
  mQualityContigs = end;
  // After the end of the file no read can need the records any more.
  if (mAceFile.StreamEnded()) mQualityCache->Release();
  return attached;
}

int Ace::LoadReadQualities(const std::string& name, bool namesFile, int first, int end,
                           bool keepFile) {
  if (keepFile) {
    qualities::AddToReadHash(mAceFile, first, end);
  } else {
    qualities::BuildReadHash(mAceFile);
  }

  const std::optional<QualityRecordCache::FileIdentity> identity =
      namesFile ? QualityRecordCache::IdentityOf(name) : std::nullopt;
  const bool cached = keepFile && identity && mQualityCache->Holds(*identity);
  // Compressed or not, whatever the name says: the gzip stream reads plain
  // files unchanged, and it refuses a directory, which would read as empty.
  igzstream input;
  if (!cached) {
    mQualityCache->Release();  // the file changed, or another one is asked
    if (namesFile) input.open(name.c_str(), std::ios::in);
  }
  const bool opened = cached || (namesFile && !input.fail());
  if (!opened) std::cerr << "Unable to open " << name << std::endl;

  std::cerr << "Reading " << name << "..." << std::flush;
  int attached = 0;
  if (!opened) {
    qualities::SizeReadQualities(mAceFile, first, end);
  } else if (!cached && (!keepFile || !identity || mAceFile.StreamEnded())) {
    // No later call can use the records: attach them as they are read.
    const int before = CountFilledReadRecords(mAceFile, first, end);
    acereading::GetReadsQuality(mAceFile, input);
    attached = CountFilledReadRecords(mAceFile, first, end) - before;
  } else {
    if (!cached) {
      mQualityCache->Reset(*identity);
      CacheReadsQuality(input, *mQualityCache);
    }
    attached = AttachCachedQualities(mAceFile, *mQualityCache, first, end);
  }
  std::cerr << "done." << std::endl;

  // Missing or misfit records become placeholders, so the arrays and trims
  // can be computed for every contig whatever the file held.
  qualities::CopyBQToQuality(mAceFile, first, end);
  qualities::AddFakeQualityValues(mAceFile, first, end);
  qualities::CalculateReadTrims(mAceFile, 1, first, end);
  return opened ? attached : -1;
}

// ---------------------------------------------------------------------------
// The read characters that lie under a consensus column.

char Ace::GetAlignedCharacter(int c, int read, int column) const {
  return IsContig(c) ? ContigAt(c).GetAlignedCharacter(read, column) : '#';
}

// Abandoned, no text: Java gets null, as when the export itself is
// abandoned, never the "" of a window without reads.
std::optional<std::string> Ace::GetAlignedCharacters(int c, int from, int to, int column) const {
  if (!IsContig(c)) return std::string();
  return RunGuardedOr("Ace_GetAlignedCharacters", std::optional<std::string>(), [&] {
    return std::optional<std::string>(
        analysis::GetAlignedCharacters(ContigAt(c), from, to, column));
  });
}

// ---------------------------------------------------------------------------
// The per-column arrays: each Compute fills one array for a contig, each Get
// serves one element of it.

int Ace::ElementAt(const std::vector<int>& array, int i) {
  return i >= 0 && static_cast<size_t>(i) < array.size() ? array[static_cast<size_t>(i)] : -1;
}

// An invalid contig leaves these arrays as the last valid call left them.
void Ace::ComputeCoverage(int c) {
  if (!IsContig(c)) return;
  GuardedArrays("Ace_ComputeCoverage", {&mCoverage},
                [&] { analysis::GetCoverage(ContigAt(c), mCoverage); });
}

void Ace::ComputeWGSBACCoverage(int c) {
  if (!IsContig(c)) return;
  GuardedArrays("Ace_ComputeWGSBACCoverage", {&mWGSCoverage, &mBACCoverage},
                [&] { analysis::GetWGSBACCoverage(ContigAt(c), mWGSCoverage, mBACCoverage); });
}

void Ace::ComputeTemplateCoverage(int c) {
  if (!IsContig(c)) return;
  GuardedArrays("Ace_ComputeTemplateCoverage", {&mTemplateCoverage},
                [&] { analysis::GetTemplateCoverage(ContigAt(c), mTemplateCoverage); });
}

void Ace::ComputeBadTemplateCoverage(int c) {
  if (!IsContig(c)) return;
  GuardedArrays("Ace_ComputeBadTemplateCoverage", {&mBadTemplateCoverage},
                [&] { analysis::GetBadTemplateCoverage(ContigAt(c), mBadTemplateCoverage); });
}

void Ace::ComputeTemplateSpan(int c) {
  if (!IsContig(c)) return;
  GuardedArrays("Ace_ComputeTemplateSpan", {&mTemplateSpan},
                [&] { analysis::GetTemplateSpan(ContigAt(c), mTemplateSpan); });
}

// These start empty, so an invalid contig, or reads without their qualities,
// leave nothing behind from an earlier contig.
void Ace::ComputeHQDescrepency(int c) {
  mHQDescrepency.clear();
  if (!IsContig(c)) return;
  GuardedArrays("Ace_ComputeHQDescrepency", {&mHQDescrepency},
                [&] { analysis::GetHQDescrepency(ContigAt(c), mHQDescrepency); });
}

void Ace::ComputeQuality(int c) {
  mQuality.clear();
  if (!IsContig(c)) return;
  // A BQ record that stops short (trailing pad columns get no value) gives
  // a shorter array rather than invented values.
  const Contig& contig = ContigAt(c);
  const size_t columns =
      std::min(static_cast<size_t>(contig.size()), contig.mConsensusQuality.size());
  GuardedArrays("Ace_ComputeQuality", {&mQuality}, [&] {
    mQuality.assign(contig.mConsensusQuality.begin(),
                    contig.mConsensusQuality.begin() + static_cast<std::ptrdiff_t>(columns));
  });
}

int Ace::GetCoverage(int i) const { return ElementAt(mCoverage, i); }
int Ace::GetHQDescrepency(int i) const { return ElementAt(mHQDescrepency, i); }
int Ace::GetWGSCoverage(int i) const { return ElementAt(mWGSCoverage, i); }
int Ace::GetBACCoverage(int i) const { return ElementAt(mBACCoverage, i); }
int Ace::GetTemplateCoverage(int i) const { return ElementAt(mTemplateCoverage, i); }
int Ace::GetBadTemplateCoverage(int i) const { return ElementAt(mBadTemplateCoverage, i); }
int Ace::GetTemplateSpan(int i) const { return ElementAt(mTemplateSpan, i); }
int Ace::GetQuality(int i) const { return ElementAt(mQuality, i); }

// ---------------------------------------------------------------------------
// End points of the wrongly oriented templates of one contig, and their
// listing on standard output.

namespace {

// First and last position of a read in its own direction: a 'U' read runs
// from its align start rightward, any other read from its last position back.
std::pair<int, int> ReadEnds(char complement, int start, int length) {
  const std::int64_t last = std::int64_t{start} + length - 1;
  const int clamped = SaturatedInt(last);
  return complement == 'U' ? std::make_pair(start, clamped) : std::make_pair(clamped, start);
}

void ListBadTemplate(int c, const TemplateInfo& info) {
  std::cout << c << '\t' << info.mRead1Name << '\t' << info.mRead1Complement << '\t'
            << info.mRead1Start << '\t' << info.mRead1Length << '\t' << info.mRead2Name << '\t'
            << info.mRead2Complement << '\t' << info.mRead2Start << '\t' << info.mRead2Length
            << '\n';
}

}  // namespace

void Ace::ComputeBadTemplateEndPoints(int c) {
  mRStart1.clear();
  mREnd1.clear();
  mRStart2.clear();
  mREnd2.clear();
  if (!IsContig(c)) return;
  GuardedArrays("Ace_ComputeBadTemplateEndPoints", {&mRStart1, &mREnd1, &mRStart2, &mREnd2},
                [&] { ListBadTemplateEndPoints(c); });
}

void Ace::ListBadTemplateEndPoints(int c) {
  for (const TemplateInfo& info : ContigAt(c).mTemplateInfo) {
    if (!info.mPaired || info.mProperPair) continue;
    ListBadTemplate(c, info);
    const auto [start1, end1] =
        ReadEnds(info.mRead1Complement, info.mRead1Start, info.mRead1Length);
    const auto [start2, end2] =
        ReadEnds(info.mRead2Complement, info.mRead2Start, info.mRead2Length);
    mRStart1.push_back(start1);
    mREnd1.push_back(end1);
    mRStart2.push_back(start2);
    mREnd2.push_back(end2);
  }
  // Java reads the listing as soon as the call returns.
  std::cout.flush();
}

int Ace::GetNumBadTemplates() const { return static_cast<int>(mRStart1.size()); }
int Ace::GetRStart1(int i) const { return ElementAt(mRStart1, i); }
int Ace::GetREnd1(int i) const { return ElementAt(mREnd1, i); }
int Ace::GetRStart2(int i) const { return ElementAt(mRStart2, i); }
int Ace::GetREnd2(int i) const { return ElementAt(mREnd2, i); }
