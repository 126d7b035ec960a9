// The records of one quality file kept in memory, so that qualities loaded
// batch by batch read the file once, and the two steps that fill and use them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AceFile.h"

// qualities/QualityRecordCache.cpp: the records of one quality file. Per
// read name only the first record that holds values is kept, as that is the
// only one a read can receive. Values are held as bytes when every value of
// a record lies in 0..255, else as ints.
class QualityRecordCache {
 public:
  // Device, inode, size, modification and status-change times: a file
  // rewritten, replaced or touched since gets another identity.
  struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileIdentity& other) const;
  };
  // The identity of the file at `path`; none when its status cannot be read.
  static std::optional<FileIdentity> IdentityOf(const std::string& path);

  struct Record {
    std::string_view name;
    std::string_view description;
    const unsigned char* narrow = nullptr;  // the values, when they fit in bytes
    const int* wide = nullptr;              // the values otherwise
    std::size_t count = 0;
  };

  // True when the records held were read from the file as it is now.
  bool Holds(const FileIdentity& identity) const;
  // Releases every record held and starts over for the file `identity`.
  void Reset(const FileIdentity& identity);
  // Releases every record held; the cache then holds no file.
  void Release();
  // Keeps a copy of `record` unless a record of its name is kept already.
  void Keep(const SequenceQuality& record);
  // The index of the record kept for `name` (indexes follow the file
  // order), or none.
  std::optional<std::size_t> Find(std::string_view name) const;
  const Record& operator[](std::size_t index) const { return mRecords[index]; }
  std::size_t size() const { return mRecords.size(); }

 private:
  // A slot of the name index: open addressing with linear probing over a
  // power-of-two table at most half full. The name's hash beside the record
  // index spares most probes a look at a record they do not want; it is the
  // keyed hash, so names written to share a probe run cannot be made.
  struct Slot {
    std::size_t hash = 0;
    std::size_t record = 0;  // index + 1; 0 for an empty slot
  };

  // The slot that holds `name`, or the empty slot where it would go.
  std::size_t SlotOf(std::string_view name, std::size_t hash) const;
  // Doubles the name index, so that one more name keeps it at most half full.
  void GrowIndex();
  // Room for `bytes` bytes that stays in place until Release.
  unsigned char* Allocate(std::size_t bytes);
  std::string_view Store(const std::string& text);

  std::optional<FileIdentity> mIdentity;
  std::vector<Record> mRecords;
  std::vector<Slot> mIndex;
  std::vector<std::unique_ptr<unsigned char[]>> mChunks;  // names, descriptions, bytes
  unsigned char* mNext = nullptr;                         // free room of the chunk being filled
  std::size_t mChunkFree = 0;
  std::size_t mChunkBytes = 0;  // size of that chunk
  std::vector<std::vector<int>> mWideValues;
};

// reading/QualityFileReader.cpp: reads a whole quality file into `cache`,
// which must have been Reset for it; no read is changed.
void CacheReadsQuality(std::istream& is, QualityRecordCache& cache);

// qualities/ReadQualities.cpp: AttachReadQuality for the reads of contigs
// first..end-1 from the records of `cache`; returns the number of read
// records it filled.
int AttachCachedQualities(AceFile& ace, const QualityRecordCache& cache, int first, int end);
