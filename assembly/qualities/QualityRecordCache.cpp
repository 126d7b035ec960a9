// The records of one quality file, held compactly between calls that load
// qualities batch by batch: names, descriptions and byte-sized values are
// packed into large chunks, so a record costs little beyond its values.
#include "QualityRecordCache.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "KeyedHash.h"

namespace {

// Chunks grow from small, for small files, to large, so that neither
// chunk headers nor the unused tail of the last chunk count.
constexpr std::size_t kFirstChunkBytes = std::size_t{16} << 10;
constexpr std::size_t kLargestChunkBytes = std::size_t{1} << 20;
constexpr std::size_t kFirstIndexSlots = 1024;  // a power of two

bool FitsInByte(int value) { return value >= 0 && value <= 255; }

}  // namespace

bool QualityRecordCache::FileIdentity::operator==(const FileIdentity& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modifiedSeconds == other.modifiedSeconds &&
         modifiedNanoseconds == other.modifiedNanoseconds &&
         changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
}

std::optional<QualityRecordCache::FileIdentity> QualityRecordCache::IdentityOf(
    const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  FileIdentity identity;
  identity.device = status.st_dev;
  identity.inode = status.st_ino;
  identity.size = status.st_size;
  identity.modifiedSeconds = status.st_mtim.tv_sec;
  identity.modifiedNanoseconds = status.st_mtim.tv_nsec;
  identity.changedSeconds = status.st_ctim.tv_sec;
  identity.changedNanoseconds = status.st_ctim.tv_nsec;
  return identity;
}

bool QualityRecordCache::Holds(const FileIdentity& identity) const {
  return mIdentity && *mIdentity == identity;
}

void QualityRecordCache::Reset(const FileIdentity& identity) {
  Release();
  mIdentity = identity;
}

// A fresh cache moved in frees every buffer; clearing would keep capacity.
void QualityRecordCache::Release() { *this = QualityRecordCache(); }

unsigned char* QualityRecordCache::Allocate(std::size_t bytes) {
  if (bytes > mChunkFree) {
    // A large block gets a chunk of its own, and the chunk being filled
    // stays open for the small ones.
    if (bytes > kLargestChunkBytes / 4)
      return mChunks.emplace_back(std::make_unique<unsigned char[]>(bytes)).get();
    mChunkBytes =
        std::max(bytes, std::clamp(2 * mChunkBytes, kFirstChunkBytes, kLargestChunkBytes));
    mNext = mChunks.emplace_back(std::make_unique<unsigned char[]>(mChunkBytes)).get();
    mChunkFree = mChunkBytes;
  }
  unsigned char* const room = mNext;
  mNext += bytes;
  mChunkFree -= bytes;
  return room;
}

std::string_view QualityRecordCache::Store(const std::string& text) {
  if (text.empty()) return {};
  unsigned char* const room = Allocate(text.size());
  std::memcpy(room, text.data(), text.size());
  return {reinterpret_cast<const char*>(room), text.size()};
}

std::size_t QualityRecordCache::SlotOf(std::string_view name, std::size_t hash) const {
  const std::size_t mask = mIndex.size() - 1;
  std::size_t slot = hash & mask;
  while (mIndex[slot].record != 0 &&
         (mIndex[slot].hash != hash || mRecords[mIndex[slot].record - 1].name != name))
    slot = (slot + 1) & mask;
  return slot;
}

void QualityRecordCache::GrowIndex() {
  std::vector<Slot> grown(std::max(kFirstIndexSlots, 2 * mIndex.size()));
  const std::size_t mask = grown.size() - 1;
  for (const Slot& entry : mIndex) {
    if (entry.record == 0) continue;
    std::size_t slot = entry.hash & mask;
    while (grown[slot].record != 0) slot = (slot + 1) & mask;
    grown[slot] = entry;
  }
  mIndex.swap(grown);
}

void QualityRecordCache::Keep(const SequenceQuality& record) {
  if (2 * (mRecords.size() + 1) > mIndex.size()) GrowIndex();
  const std::size_t hash = KeyedStringHash(record.mName);
  Slot& slot = mIndex[SlotOf(record.mName, hash)];
  if (slot.record != 0) return;  // the first record of a name wins

  Record kept;
  kept.name = Store(record.mName);
  kept.description = Store(record.mDescription);
  kept.count = record.size();
  if (std::all_of(record.begin(), record.end(), FitsInByte)) {
    unsigned char* const values = Allocate(record.size());
    std::transform(record.begin(), record.end(), values,
                   [](int value) { return static_cast<unsigned char>(value); });
    kept.narrow = values;
  } else {
    kept.wide = mWideValues.emplace_back(record.begin(), record.end()).data();
  }
  mRecords.push_back(kept);
  slot = {hash, mRecords.size()};
}

std::optional<std::size_t> QualityRecordCache::Find(std::string_view name) const {
  if (mIndex.empty()) return std::nullopt;
  const Slot& slot = mIndex[SlotOf(name, KeyedStringHash(name))];
  if (slot.record == 0) return std::nullopt;
  return slot.record - 1;
}
