// GzipFileReader over read(2), zlib's inflate and, where the library has it,
// ISA-L's (IsalInflater.h).
//
// zlib reads each gzip member's header and inflates its first 32 KiB. At the
// next deflate block boundary ISA-L takes over, with zlib's window as its
// history, inflates the rest of the member and verifies its CRC and length.
// Plain files, members and trailing garbage are told apart as zlib's gzip
// reader does.
//
// zlib keeps the last word on what is damaged: ISA-L does not check
// back-references against the start of a member (hence zlib's first 32 KiB),
// and it may write a few bytes of a bad code before it reports the damage.
// So when ISA-L finds damage, those bytes are dropped and zlib inflates the
// member once more from its start, passes over the bytes already kept, and
// gives the verdict. Both inflaters deliver the same bytes.
#include "GzipFileReader.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

#include "IsalInflater.h"

namespace {

constexpr std::uint64_t kWindow = 32768;  // deflate's farthest back-reference

// zlib's data_type after inflate(): the unused bits of the last byte taken,
// plus these flags.
constexpr int kInLastBlock = 64;
constexpr int kAtBlockBoundary = 128;

enum class Stage {
  kStart,           // nothing read yet: gzip or plain?
  kZlib,            // zlib inflates the member
  kIsal,            // ISA-L inflates the member
  kBetweenMembers,  // another member, or the end?
  kPassThrough,     // a plain file
  kEnded,
  kFailed,
};

}  // namespace

struct GzipFileReader::State {
  // The input holds at least the two bytes of the gzip magic.
  explicit State(std::size_t chunk) : input(std::max<std::size_t>(chunk, 2)), output(chunk) {}
  ~State() {
    if (zlibReady) inflateEnd(&zlib);
    if (fd >= 0) close(fd);
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  int fd = -1;
  Stage stage = Stage::kStart;
  std::string problem;
  bool truncated = false;
  InflateCounts counts;

  std::vector<unsigned char> input;  // [inBegin, inEnd) not consumed yet
  std::size_t inBegin = 0;
  std::size_t inEnd = 0;
  off_t inputOffset = 0;       // file offset of input[0]
  bool inputEnded = false;     // read(2) found the end of the file
  unsigned char lastByte = 0;  // the last input byte zlib took

  std::vector<unsigned char> output;  // [outBegin, outEnd) inflated, not delivered yet
  std::size_t outBegin = 0;
  std::size_t outEnd = 0;

  // The member being read.
  off_t memberStart = 0;
  std::uint64_t memberKept = 0;  // its bytes inflated and kept so far (ISA-L's part)
  std::uint64_t skip = 0;        // bytes zlib inflates again that were kept before
  bool mayHandOver = false;      // zlib may pass the member on to ISA-L

  z_stream zlib{};
  bool zlibReady = false;
  IsalInflater isal;

  std::size_t InputLeft() const { return inEnd - inBegin; }
  std::size_t OutputLeft() const { return outEnd - outBegin; }
  std::size_t OutputRoom() const { return output.size() - outEnd; }

  void Fail(std::string why) {
    problem = std::move(why);
    stage = Stage::kFailed;
  }
  void FailTruncated() {
    truncated = true;
    Fail("unexpected end of file");
  }

  bool ReadMore();
  void LookForMember();
  void BeginMember();
  void InflateWithZlib();
  void DropSkipped(std::size_t from);
  bool ReadyToHandOver() const;
  void InflateWithIsal();
  void FallBackToZlib(const char* why);
  bool RewindForZlib();
  void Advance();
  long PassThrough(char* to, std::size_t count);
};

// One read(2) after the input not consumed yet; false after a read error.
bool GzipFileReader::State::ReadMore() {
  if (inBegin == inEnd) {
    inputOffset += static_cast<off_t>(inEnd);
    inBegin = inEnd = 0;
  } else if (inEnd == input.size()) {
    std::memmove(input.data(), input.data() + inBegin, InputLeft());
    inputOffset += static_cast<off_t>(inBegin);
    inEnd -= inBegin;
    inBegin = 0;
  }
  for (;;) {
    const ssize_t got = read(fd, input.data() + inEnd, input.size() - inEnd);
    if (got > 0) {
      inEnd += static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      inputEnded = true;
      return true;
    }
    if (errno != EINTR) {
      Fail(std::error_code(errno, std::generic_category()).message());
      return false;
    }
  }
}

// At the start of the file and after each member: a new member begins with
// the gzip magic. A file that does not is plain text; after a member, bytes
// without it are trailing garbage and end the data, as zlib has it.
void GzipFileReader::State::LookForMember() {
  while (InputLeft() < 2 && !inputEnded)
    if (!ReadMore()) return;
  const unsigned char* next = input.data() + inBegin;
  if (InputLeft() >= 2 && next[0] == 0x1f && next[1] == 0x8b) {
    BeginMember();
  } else if (stage == Stage::kStart && InputLeft() > 0) {
    stage = Stage::kPassThrough;
  } else {
    stage = Stage::kEnded;
  }
}

void GzipFileReader::State::BeginMember() {
  if (zlibReady) {
    inflateReset(&zlib);
  } else if (inflateInit2(&zlib, 15 + 16) == Z_OK) {  // gzip wrapper, 32 KiB window
    zlibReady = true;
  } else {
    Fail("out of memory");
    return;
  }
  memberStart = inputOffset + static_cast<off_t>(inBegin);
  memberKept = 0;
  skip = 0;
  mayHandOver = IsalInflater::Available();
  stage = Stage::kZlib;
}

void GzipFileReader::State::InflateWithZlib() {
  const std::size_t before = outEnd;
  zlib.next_in = input.data() + inBegin;
  zlib.avail_in = static_cast<uInt>(InputLeft());
  zlib.next_out = output.data() + outEnd;
  zlib.avail_out = static_cast<uInt>(OutputRoom());
  // Z_BLOCK returns at every block boundary, where ISA-L can take over.
  const int result = inflate(&zlib, mayHandOver ? Z_BLOCK : Z_NO_FLUSH);
  const std::size_t consumed = InputLeft() - zlib.avail_in;
  inBegin += consumed;
  if (consumed > 0) lastByte = input[inBegin - 1];
  outEnd = output.size() - zlib.avail_out;
  counts.zlibBytes += outEnd - before;
  DropSkipped(before);

  if (result == Z_STREAM_END) {
    stage = Stage::kBetweenMembers;
  } else if (result != Z_OK && result != Z_BUF_ERROR) {
    Fail(zlib.msg ? zlib.msg : "compressed data error");
  } else if (mayHandOver && ReadyToHandOver()) {
    if (isal.Start(zlib, lastByte)) {
      memberKept = zlib.total_out;
      stage = Stage::kIsal;
    } else {
      mayHandOver = false;  // zlib reads on
    }
  } else if (zlib.avail_out == 0 || zlib.avail_in > 0) {
    // Output full, or stopped at a block boundary: go on from here.
  } else if (inputEnded) {
    FailTruncated();
  } else {
    ReadMore();
  }
}

// Bytes that zlib inflates again after ISA-L failed were kept already.
void GzipFileReader::State::DropSkipped(std::size_t from) {
  const std::size_t produced = outEnd - from;
  const std::size_t drop = static_cast<std::size_t>(std::min<std::uint64_t>(skip, produced));
  if (drop == 0) return;
  std::memmove(output.data() + from, output.data() + from + drop, produced - drop);
  outEnd -= drop;
  skip -= drop;
}

// Between two blocks, before the last one, with a full window behind.
bool GzipFileReader::State::ReadyToHandOver() const {
  const int where = zlib.data_type;
  const int unusedBits = where & 0x3f;
  return (where & kAtBlockBoundary) && !(where & kInLastBlock) && unusedBits < 8 &&
         zlib.total_out >= kWindow;
}

void GzipFileReader::State::InflateWithIsal() {
  const IsalInflater::Step step =
      isal.Inflate(input.data() + inBegin, InputLeft(), output.data() + outEnd, OutputRoom());
  inBegin += step.consumed;
  if (step.status == IsalInflater::Status::kBadData) {
    FallBackToZlib(step.problem);  // this step's bytes are not kept
    return;
  }
  outEnd += step.produced;
  counts.isalBytes += step.produced;
  memberKept += step.produced;
  switch (step.status) {
    case IsalInflater::Status::kBadTrailer:
      Fail(step.problem);
      break;
    case IsalInflater::Status::kMemberEnd:
      stage = Stage::kBetweenMembers;
      break;
    default:
      if (OutputRoom() == 0) {
        // Output full: deliver it first.
      } else if (InputLeft() > 0) {
        if (step.consumed == 0 && step.produced == 0) FallBackToZlib("inflater made no progress");
      } else if (inputEnded) {
        // ISA-L may leave the last symbols before a cut undecoded.
        if (!RewindForZlib()) FailTruncated();
      } else {
        ReadMore();
      }
  }
}

void GzipFileReader::State::FallBackToZlib(const char* why) {
  if (!RewindForZlib()) Fail(why);
}

// zlib inflates the member once more from its start, passes over the bytes
// kept already, and reads on to the member's end or its damage. False when
// the file cannot seek: the bytes kept so far then stand.
bool GzipFileReader::State::RewindForZlib() {
  ++counts.zlibFallbacks;
  if (lseek(fd, memberStart, SEEK_SET) != memberStart) return false;
  inBegin = inEnd = 0;
  inputOffset = memberStart;
  inputEnded = false;
  inflateReset(&zlib);
  skip = memberKept;
  mayHandOver = false;
  stage = Stage::kZlib;
  return true;
}

// Refills the output with at least one byte, unless the data ends or fails.
void GzipFileReader::State::Advance() {
  outBegin = outEnd = 0;
  while (OutputRoom() > 0) {
    switch (stage) {
      case Stage::kStart:
      case Stage::kBetweenMembers:
        if (outEnd > 0) return;  // hand over what the member gave first
        LookForMember();
        break;
      case Stage::kZlib:
        InflateWithZlib();
        break;
      case Stage::kIsal:
        InflateWithIsal();
        break;
      case Stage::kPassThrough:
      case Stage::kEnded:
      case Stage::kFailed:
        return;
    }
  }
}

// A plain file's bytes go straight from the input.
long GzipFileReader::State::PassThrough(char* to, std::size_t count) {
  while (InputLeft() == 0 && !inputEnded)
    if (!ReadMore()) return -1;
  const std::size_t n = std::min(count, InputLeft());
  std::memcpy(to, input.data() + inBegin, n);
  inBegin += n;
  return static_cast<long>(n);
}

GzipFileReader::GzipFileReader(std::size_t chunk) : mChunk(chunk < 1 ? 1 : chunk) {}

GzipFileReader::~GzipFileReader() = default;

const char* GzipFileReader::Inflater() { return IsalInflater::Available() ? "isa-l" : "zlib"; }

bool GzipFileReader::Open(const char* path) {
  if (mState || !path) return false;
  auto state = std::make_unique<State>(mChunk);
  state->fd = open(path, O_RDONLY | O_CLOEXEC);
  if (state->fd < 0) return false;
  // The first read tells whether the file can be read at all (a directory cannot).
  if (!state->ReadMore()) return false;
  mState = std::move(state);
  return true;
}

long GzipFileReader::Read(char* to, std::size_t count) {
  if (!mState) return -1;
  State& s = *mState;
  if (s.OutputLeft() == 0 && s.stage != Stage::kPassThrough) s.Advance();
  if (s.OutputLeft() == 0) {
    if (s.stage == Stage::kPassThrough) return s.PassThrough(to, count);
    return s.stage == Stage::kFailed ? -1 : 0;
  }
  const std::size_t n = std::min(count, s.OutputLeft());
  std::memcpy(to, s.output.data() + s.outBegin, n);
  s.outBegin += n;
  return static_cast<long>(n);
}

bool GzipFileReader::Close() {
  if (!mState) return false;
  const bool clean = !mState->truncated;
  const int fd = mState->fd;
  mState->fd = -1;
  mState.reset();
  return close(fd) == 0 && clean;
}

std::string GzipFileReader::Problem() const { return mState ? mState->problem : ""; }

GzipFileReader::InflateCounts GzipFileReader::Counts() const {
  return mState ? mState->counts : InflateCounts{};
}
