// Quality records of the placed reads and of the contigs: attaching records
// to reads, copying the consensus qualities and forcing every record to the
// length of its sequence.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "QualityRecordCache.h"
#include "QualitySteps.h"
#include "ReadArrays.h"
#include "ReadRecordAttaching.h"

namespace {

constexpr int kFakeContigQuality = 20;
constexpr int kFakeReadQuality = 0;

// Reports a base of `read` left without a value: the record ran out.
void ReportMissingValue(const Sequence& read, std::size_t count) {
  std::cerr << read.mName << " Hey tempsize=" << count << " idx=" << count
            << "\t readsize=" << read.size() << '\n';
}

// Fills the empty record `out` with one value per padded position of `read`:
// 0 at each pad, the `count` values in turn at the bases (taken from the
// back when the read is complemented). A base left without a value gets
// nothing and a message; values beyond the read's bases are dropped.
template <typename Value>
void SpreadOverRead(const Value* values, std::size_t count, const Sequence& read, bool reversed,
                    SequenceQuality& out) {
  // Room for every position, filled by appending so that no value is
  // written twice. Pads are rare, so the bases between two pads take their
  // values in one block.
  out.reserve(read.size());
  std::size_t taken = 0;
  const char* base = read.data();
  const char* const end = base + read.size();
  while (base != end) {
    if (*base == '*') {
      out.push_back(0);
      ++base;
      continue;
    }
    const char* pad =
        static_cast<const char*>(std::memchr(base, '*', static_cast<std::size_t>(end - base)));
    if (pad == nullptr) pad = end;
    const std::size_t bases = static_cast<std::size_t>(pad - base);
    const std::size_t take = std::min(bases, count - taken);
    if (reversed) {
      const Value* const from = values + (count - taken);
      out.insert(out.end(), std::make_reverse_iterator(from),
                 std::make_reverse_iterator(from - take));
    } else {
      out.insert(out.end(), values + taken, values + taken + take);
    }
    taken += take;
    for (std::size_t missing = take; missing < bases; ++missing) ReportMissingValue(read, count);
    base = pad;
  }
}

// The record of read j of `contig` when a quality record may still fill it:
// the read exists, has a record, and that record holds no value yet (the
// first record to reach a read wins). Null otherwise.
SequenceQuality* EmptyRecordOf(Contig& contig, int j) {
  if (!readarrays::HasEntries(contig, j, readarrays::kReadQuality)) return nullptr;
  SequenceQuality& record = contig.mReadQuality[j];
  return record.empty() ? &record : nullptr;
}

// Gives the empty record of read j the quality record's name, description
// and values, in the orientation of the read. A read without a flag is
// taken as uncomplemented.
template <typename Value>
void FillReadRecord(Contig& contig, int j, std::string_view name, std::string_view description,
                    const Value* values, std::size_t count, SequenceQuality& target) {
  target.mName = name;
  target.mDescription = description;
  const bool complemented =
      readarrays::HasEntries(contig, j, readarrays::kComplement) && contig.mComplement[j] == 'C';
  SpreadOverRead(values, count, contig.mReads[j], complemented, target);
}

// Contigs first..end-1, clipped to the contigs held.
std::pair<int, int> ClipRange(int first, int end, int contigs) {
  end = std::clamp(end, 0, contigs);
  return {std::clamp(first, 0, end), end};
}

// Appends empty records until there is one per contig; records beyond the
// contig count stay.
void CoverEveryContig(SequenceQualityVector& records, std::size_t contigs) {
  if (records.size() < contigs) records.resize(contigs);
}

// A contig record of another length than the consensus becomes all 20s, a
// record that held values with a message.
void ForceContigRecord(const Contig& contig, SequenceQuality& record) {
  const std::size_t length = contig.Sequence::size();
  if (record.size() == length) return;
  if (!record.empty())
    std::cerr << "Forcing quality size match:" << contig.mName << " size=" << length
              << " qual size=" << record.size() << " BQ.size=" << contig.mConsensusQuality.size()
              << '\n';
  record.assign(length, kFakeContigQuality);
}

// One read record per read: surplus records dropped, missing ones empty.
void ForceReadRecordCount(Contig& contig) {
  const std::size_t reads = contig.mReads.size();
  if (contig.mReadQuality.size() == reads) return;
  if (!contig.mReadQuality.empty())
    std::cerr << "Forcing size match: " << contig.mName << " read size=" << reads << contig.mName
              << " quality size=" << contig.mReadQuality.size() << '\n';
  readarrays::SizeToReads(contig, readarrays::kReadQuality);
}

// A read record of another length than its read becomes all 0s, a record
// that held values with a message.
void ForceReadRecord(const Sequence& read, SequenceQuality& quality) {
  if (quality.size() == read.size()) return;
  if (!quality.empty())
    std::cerr << "\t Forcing size to match: " << read.mName << " readsize=" << read.size()
              << " qual size=" << quality.size() << '\n';
  quality.assign(read.size(), kFakeReadQuality);
}

}  // namespace

void qualities::SizeReadQualities(AceFile& ace, int first, int end) {
  std::tie(first, end) = ClipRange(first, end, ace.size());
  for (int c = first; c < end; ++c) readarrays::SizeToReads(ace[c], readarrays::kReadQuality);
}

std::size_t AttachToIndexedReads(AceFile& ace, const SequenceQuality& quality) {
  std::size_t entries = 0;
  const auto range = ace.mReadContigs.equal_range(quality.mName);
  for (auto entry = range.first; entry != range.second; ++entry) {
    ++entries;
    const int c = entry->second;
    if (c < 0 || c >= ace.size()) continue;
    Contig& contig = ace[c];

    const auto found = contig.mReadIdxMap.find(quality.mName);
    if (found == contig.mReadIdxMap.end()) continue;
    const int j = found->second;
    SequenceQuality* const target = EmptyRecordOf(contig, j);
    if (target == nullptr) continue;
    FillReadRecord(contig, j, quality.mName, quality.mDescription, quality.data(), quality.size(),
                   *target);
  }
  return entries;
}

int AttachCachedQualities(AceFile& ace, const QualityRecordCache& cache, int first, int end) {
  std::tie(first, end) = ClipRange(first, end, ace.size());
  qualities::SizeReadQualities(ace, first, end);

  // The reads to fill, each the read that its contig's index holds for its
  // name (a name held twice by a contig reaches only its later read).
  struct Target {
    std::size_t record;
    int contig;
    int read;
  };
  std::vector<Target> targets;
  for (int c = first; c < end; ++c) {
    const Contig& contig = ace[c];
    const int reads = static_cast<int>(contig.mReads.size());
    for (int j = 0; j < reads; ++j) {
      const std::string& name = contig.mReads[j].mName;
      const std::optional<std::size_t> record = cache.Find(name);
      if (!record) continue;
      const auto found = contig.mReadIdxMap.find(name);
      if (found == contig.mReadIdxMap.end() || found->second != j) continue;
      targets.push_back({*record, c, j});
    }
  }
  // In file order, as reading the file attaches them, so that any message
  // comes in the same order.
  std::stable_sort(targets.begin(), targets.end(),
                   [](const Target& a, const Target& b) { return a.record < b.record; });

  int filled = 0;
  for (const Target& t : targets) {
    Contig& contig = ace[t.contig];
    SequenceQuality* const target = EmptyRecordOf(contig, t.read);
    if (target == nullptr) continue;
    const QualityRecordCache::Record& record = cache[t.record];
    if (record.narrow != nullptr)
      FillReadRecord(contig, t.read, record.name, record.description, record.narrow, record.count,
                     *target);
    else
      FillReadRecord(contig, t.read, record.name, record.description, record.wide, record.count,
                     *target);
    filled += target->empty() ? 0 : 1;
  }
  return filled;
}

void qualities::AddReadsQuality(AceFile& ace, SequenceQualityVector& quals) {
  SizeReadQualities(ace, 0, ace.size());
  std::cout << "AceFile::Add " << quals.size() << " read qualities." << std::endl;
  ReadRecordAttaching attaching(ace);
  for (const SequenceQuality& quality : quals) attaching.Attach(quality);
}

void qualities::CopyBQToQuality(AceFile& ace, int first, int end) {
  CoverEveryContig(ace.mContigQualities, ace.std::vector<Contig>::size());
  std::tie(first, end) = ClipRange(first, end, ace.size());
  for (int i = first; i < end; ++i) {
    const SequenceQuality& consensus = ace[i].mConsensusQuality;
    ace.mContigQualities[i].assign(consensus.begin(), consensus.end());
  }
}

void qualities::AddFakeQualityValues(AceFile& ace, int first, int end) {
  // A contig without a record of its own is treated like one with an
  // empty record.
  CoverEveryContig(ace.mContigQualities, ace.std::vector<Contig>::size());

  std::tie(first, end) = ClipRange(first, end, ace.size());
  for (int i = first; i < end; ++i) {
    Contig& contig = ace[i];
    ForceContigRecord(contig, ace.mContigQualities[i]);
    ForceReadRecordCount(contig);
    for (std::size_t j = 0; j < contig.mReads.size(); ++j)
      ForceReadRecord(contig.mReads[j], contig.mReadQuality[j]);
  }
}

// Abandoned, these leave the records they reached changed and the others as
// they were.

void AceFile::SizeReadQualities() { SizeReadQualities(0, size()); }

void AceFile::SizeReadQualities(int first, int end) {
  RunGuarded("SizeReadQualities", [&] { qualities::SizeReadQualities(*this, first, end); });
}

void AceFile::AttachReadQuality(const SequenceQuality& quality) {
  RunGuarded("AttachReadQuality", [&] { AttachToIndexedReads(*this, quality); });
}

void AceFile::AddReadsQuality(SequenceQualityVector& quals) {
  RunGuarded("AddReadsQuality", [&] { qualities::AddReadsQuality(*this, quals); });
}

void AceFile::CopyBQToQuality() { CopyBQToQuality(0, size()); }

void AceFile::CopyBQToQuality(int first, int end) {
  RunGuarded("CopyBQToQuality", [&] { qualities::CopyBQToQuality(*this, first, end); });
}

void AceFile::AddFakeQualityValues() { AddFakeQualityValues(0, size()); }

void AceFile::AddFakeQualityValues(int first, int end) {
  RunGuarded("AddFakeQualityValues", [&] { qualities::AddFakeQualityValues(*this, first, end); });
}
