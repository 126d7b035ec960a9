// ISA-L's inflate, taking a gzip member over from zlib at a deflate block
// boundary, for GzipFileReader. Built with or without ISA-L (ORBISK_ISAL);
// without it, Available() is false and zlib inflates everything.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <memory>

class IsalInflater {
 public:
  static bool Available();

  IsalInflater();
  ~IsalInflater();
  IsalInflater(const IsalInflater&) = delete;
  IsalInflater& operator=(const IsalInflater&) = delete;

  // Goes on with the member `zlib` has inflated so far. zlib stands between
  // two blocks, and `lastByte` is the last input byte it took (its unused
  // bits begin the next block). False when ISA-L cannot take over.
  bool Start(const z_stream& zlib, unsigned char lastByte);

  enum class Status {
    kGoOn,        // input used up or output full
    kMemberEnd,   // the trailer's CRC and length agree with the whole member
    kBadTrailer,  // the bytes are as encoded; the trailer disagrees
    kBadData,     // damaged: this call's bytes are not to be trusted
  };
  struct Step {
    Status status;
    std::size_t consumed;
    std::size_t produced;
    const char* problem;  // for kBadTrailer and kBadData
  };
  Step Inflate(const unsigned char* in, std::size_t inSize, unsigned char* out,
               std::size_t outSize);

 private:
  struct State;
  std::unique_ptr<State> mState;
};
