/*
 * Continues a gzip member with ISA-L where zlib stopped, then runs ISA-L's inflate on it. Start
 * loads zlib's window as ISA-L's dictionary, the leftover bits of zlib's last byte, and the
 * running CRC and length, so the trailer check covers the whole member. Inflate then feeds buffers
 * and maps ISA-L's result codes to a Status. Start must come first, since Inflate uses the state
 * Start creates.
 */
#include "IsalInflater.h"

#include <isa-l/igzip_lib.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kWindow = 32768;

const char* DescribeError(int code) {
  switch (code) {
    case ISAL_INVALID_BLOCK:
      return "invalid block";
    case ISAL_INVALID_SYMBOL:
      return "invalid code";
    case ISAL_INVALID_LOOKBACK:
      return "invalid distance too far back";
    case ISAL_INCORRECT_CHECKSUM:
      return "incorrect data or length check";
    default:
      return "invalid compressed data";
  }
}

}  // namespace

struct IsalInflater::State {
  inflate_state isal{};
};

bool IsalInflater::Available() { return true; }

IsalInflater::IsalInflater() = default;
IsalInflater::~IsalInflater() = default;

// The ISA-L state is allocated on the first call and reset for each later member.
bool IsalInflater::Start(const z_stream& zlib, unsigned char lastByte) {
  if (mState) {
    isal_inflate_reset(&mState->isal);
  } else {
    mState = std::make_unique<State>();
    isal_inflate_init(&mState->isal);
  }
  inflate_state& z = mState->isal;
  // zlib's window becomes ISA-L's history.
  std::vector<unsigned char> window(kWindow);
  uInt windowLength = 0;
  if (inflateGetDictionary(const_cast<z_stream*>(&zlib), window.data(), &windowLength) != Z_OK ||
      isal_inflate_set_dict(&z, window.data(), windowLength) != COMP_OK)
    return false;
  // Raw deflate data from the middle of the last byte zlib took; then the
  // trailer, checked against the CRC and length of the whole member.
  z.crc_flag = ISAL_GZIP_NO_HDR_VER;
  // Deflate fills bits from the least significant end, so the unused bits are the byte's high
  // ones; with 3 unused, lastByte >> 5 puts them in read_in's low bits.
  const int unusedBits = zlib.data_type & 7;
  z.read_in = unusedBits > 0 ? lastByte >> (8 - unusedBits) : 0;
  z.read_in_length = unusedBits;
  // In gzip mode, zlib's adler holds the running CRC-32; total_out is kept to 32 bits, as gzip's
  // length field is modulo 2^32.
  z.crc = static_cast<std::uint32_t>(zlib.adler);
  z.total_out = static_cast<std::uint32_t>(zlib.total_out);
  return true;
}

IsalInflater::Step IsalInflater::Inflate(const unsigned char* in, std::size_t inSize,
                                         unsigned char* out, std::size_t outSize) {
  inflate_state& z = mState->isal;
  z.next_in = const_cast<unsigned char*>(in);
  z.avail_in = static_cast<std::uint32_t>(inSize);
  z.next_out = out;
  z.avail_out = static_cast<std::uint32_t>(outSize);
  const int result = isal_inflate(&z);
  Step step{Status::kGoOn, inSize - z.avail_in, outSize - z.avail_out, nullptr};
  // A checksum mismatch is kept apart from damage: the decoded bytes stand, and only the trailer
  // is faulted.
  if (result == ISAL_INCORRECT_CHECKSUM) {
    step.status = Status::kBadTrailer;
    step.problem = DescribeError(result);
  } else if (result != ISAL_DECOMP_OK) {
    step.status = Status::kBadData;
    step.problem = DescribeError(result);
  } else if (z.block_state == ISAL_BLOCK_FINISH) {
    step.status = Status::kMemberEnd;
  }
  return step;
}
