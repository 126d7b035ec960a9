// The decompressed bytes of one file, for the gzip stream buffer. A gzip file
// is inflated member after member to its end; any other file passes through
// as it is, as zlib's gzip reader hands it over. Where the library is built
// with ISA-L, ISA-L inflates the bulk of each member and zlib the rest; the
// bytes delivered and the verdict on damage are zlib's either way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class GzipFileReader {
 public:
  // Bytes of each read(2) and of each inflated block.
  static constexpr std::size_t kDefaultChunk = std::size_t{1} << 17;

  // Tests pass tiny chunks to move every boundary through the data.
  explicit GzipFileReader(std::size_t chunk = kDefaultChunk);
  ~GzipFileReader();
  GzipFileReader(const GzipFileReader&) = delete;
  GzipFileReader& operator=(const GzipFileReader&) = delete;

  // False when the file cannot be opened or its start cannot be read (a
  // directory, say); the reader then stays closed.
  bool Open(const char* path);
  // Up to `count` bytes into `to`: how many, 0 at a clean end, or -1 once the
  // data proves damaged or truncated or cannot be read. Every byte zlib
  // decodes before the damage comes first; after -1 every call gives -1.
  long Read(char* to, std::size_t count);
  // Releases the file. False when nothing was open, when the data ended in
  // the middle of a gzip member, or when the system reports an error.
  bool Close();
  bool IsOpen() const { return mState != nullptr; }
  // Why the last Read gave -1.
  std::string Problem() const;

  // Who inflated the bytes of the open file so far. With ISA-L, zlib takes
  // the first 32 KiB of each member, and any member on which ISA-L fails.
  struct InflateCounts {
    std::uint64_t isalBytes = 0;
    std::uint64_t zlibBytes = 0;
    int zlibFallbacks = 0;  // members ISA-L failed on
  };
  InflateCounts Counts() const;

  // "isa-l" or "zlib".
  static const char* Inflater();

 private:
  struct State;
  std::size_t mChunk;
  std::unique_ptr<State> mState;  // present while a file is open
};
