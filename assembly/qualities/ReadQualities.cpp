// Quality records of the placed reads and of the contigs: attaching records
// to reads, copying the consensus qualities and forcing every record to the
// length of its sequence.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>

#include "AceFile.h"
#include "ReadArrays.h"

namespace {

constexpr int kFakeContigQuality = 20;
constexpr int kFakeReadQuality = 0;

// Reports a base of `read` left without a value: the record ran out.
void ReportMissingValue(const Sequence& read, std::size_t count) {
  std::cerr << read.mName << " Hey tempsize=" << count << " idx=" << count
            << "\t readsize=" << read.size() << '\n';
}

// Fills the empty record `out` with one value per padded position of `read`:
// 0 at each pad, the record's values in turn at the bases (taken from the
// back when the read is complemented). A base left without a value gets
// nothing and a message; values beyond the read's bases are dropped.
void SpreadOverRead(const SequenceQuality& record, const Sequence& read, bool reversed,
                    SequenceQuality& out) {
  const std::size_t count = record.size();
  out.mName = record.mName;
  out.mDescription = record.mDescription;
  // Room for every position, filled by appending so that no value is
  // written twice. Pads are rare, so the bases between two pads take their
  // values in one block.
  out.reserve(read.size());
  const int* const values = record.data();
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
      const int* const from = values + (count - taken);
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

void AceFile::SizeReadQualities() {
  for (Contig& contig : *this) readarrays::SizeToReads(contig, readarrays::kReadQuality);
}

void AceFile::AttachReadQuality(const SequenceQuality& quality) {
  const auto range = mReadContigs.equal_range(quality.mName);
  for (auto entry = range.first; entry != range.second; ++entry) {
    const int c = entry->second;
    if (c < 0 || c >= size()) continue;
    Contig& contig = (*this)[c];

    const auto found = contig.mReadIdxMap.find(quality.mName);
    if (found == contig.mReadIdxMap.end()) continue;
    const int j = found->second;
    if (!readarrays::HasEntries(contig, j, readarrays::kReadQuality)) continue;
    SequenceQuality& target = contig.mReadQuality[j];
    if (!target.empty()) continue;  // an earlier record reached this read

    // A read without a flag is taken as uncomplemented.
    const bool complemented =
        readarrays::HasEntries(contig, j, readarrays::kComplement) && contig.mComplement[j] == 'C';
    SpreadOverRead(quality, contig.mReads[j], complemented, target);
  }
}

void AceFile::AddReadsQuality(SequenceQualityVector& quals) {
  SizeReadQualities();
  std::cout << "AceFile::Add " << quals.size() << " read qualities." << std::endl;
  for (const SequenceQuality& quality : quals) AttachReadQuality(quality);
}

void AceFile::CopyBQToQuality() {
  CoverEveryContig(mContigQualities, std::vector<Contig>::size());
  for (int i = 0; i < size(); ++i) {
    const SequenceQuality& consensus = (*this)[i].mConsensusQuality;
    mContigQualities[i].assign(consensus.begin(), consensus.end());
  }
}

void AceFile::AddFakeQualityValues() {
  // A contig without a record of its own is treated like one with an
  // empty record.
  CoverEveryContig(mContigQualities, std::vector<Contig>::size());

  for (int i = 0; i < size(); ++i) {
    Contig& contig = (*this)[i];
    ForceContigRecord(contig, mContigQualities[i]);
    ForceReadRecordCount(contig);
    for (std::size_t j = 0; j < contig.mReads.size(); ++j)
      ForceReadRecord(contig.mReads[j], contig.mReadQuality[j]);
  }
}
