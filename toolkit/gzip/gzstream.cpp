#include "gzstream.h"

#include <algorithm>
#include <cstring>

// ---------------------------------------------------------------- gzstreambuf

gzstreambuf::gzstreambuf() {
  std::memset(mBuffer, 0, sizeof mBuffer);
  ResetGetArea();
}

gzstreambuf::~gzstreambuf() { close(); }

void gzstreambuf::ResetGetArea() {
  setg(mBuffer + kPutBack, mBuffer + kPutBack, mBuffer + kPutBack);
}

gzstreambuf* gzstreambuf::open(const char* name, int mode) {
  if (mOpened) return nullptr;
  mMode = mode;
  const bool in = mode & std::ios::in;
  const bool out = mode & std::ios::out;
  if ((mode & std::ios::ate) || (mode & std::ios::app) || (in && out) || (!in && !out))
    return nullptr;
  if (!name) return nullptr;
  if (in) {
    if (!mInput.Open(name)) return nullptr;
  } else {
    mFile = gzopen(name, "wb");
    if (!mFile) return nullptr;
  }

  mOpened = 1;
  mName = name;
  mReadFailed = false;
  ResetGetArea();
  if (out)
    setp(mBuffer, mBuffer + kBufferSize - 1);  // last slot is for overflow's character
  else
    setp(nullptr, nullptr);
  return this;
}

gzstreambuf* gzstreambuf::close() {
  if (!mOpened) return nullptr;
  sync();
  mOpened = 0;
  bool clean = true;
  if (mFile) {
    clean = gzclose(mFile) == Z_OK;
    mFile = nullptr;
  } else {
    clean = mInput.Close();
  }
  ResetGetArea();
  setp(nullptr, nullptr);
  return clean ? this : nullptr;
}

int gzstreambuf::underflow() {
  if (gptr() && gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!(mMode & std::ios::in) || !mOpened || mReadFailed) return traits_type::eof();

  // Keep up to kPutBack characters just before the read position.
  const int kept = static_cast<int>(std::min<std::ptrdiff_t>(gptr() - eback(), kPutBack));
  std::memmove(mBuffer + kPutBack - kept, gptr() - kept, kept);

  const long got = mInput.Read(mBuffer + kPutBack, kBufferSize - kPutBack);
  if (got <= 0) {
    // The move may have overwritten characters the old get area still
    // offers for put-back; offer the moved ones instead.
    setg(mBuffer + kPutBack - kept, mBuffer + kPutBack, mBuffer + kPutBack);
    if (got < 0) ReportReadFailure();
    return traits_type::eof();
  }
  setg(mBuffer + kPutBack - kept, mBuffer + kPutBack, mBuffer + kPutBack + got);
  return traits_type::to_int_type(*gptr());
}

// Damaged, truncated or unreadable data must not pass for a clean end of
// file: stop reading, say so once, and mark the owning stream bad.
void gzstreambuf::ReportReadFailure() {
  mReadFailed = true;
  const std::string detail = mInput.Problem();
  std::cerr << "ERROR: " << mName
            << ": compressed data is damaged or truncated, or the file cannot be read (" << detail
            << ")" << std::endl;
  if (mOwner) mOwner->setstate(std::ios::badbit);
}

int gzstreambuf::flush_buffer() {
  if (!mOpened || !(mMode & std::ios::out)) return -1;
  const int pending = static_cast<int>(pptr() - pbase());
  if (gzwrite(mFile, pbase(), static_cast<unsigned>(pending)) != pending) return -1;
  pbump(-pending);
  return pending;
}

int gzstreambuf::overflow(int c) {
  if (!(mMode & std::ios::out) || !mOpened) return traits_type::eof();
  if (c != traits_type::eof()) {
    // After a failed write the reserved last character is taken too.
    if (pptr() == mBuffer + kBufferSize && flush_buffer() == -1) return traits_type::eof();
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  if (flush_buffer() == -1) return traits_type::eof();
  return c;
}

int gzstreambuf::sync() {
  if (pptr() && pptr() > pbase() && flush_buffer() == -1) return -1;
  return 0;
}

// --------------------------------------------------------------- gzstreambase

gzstreambase::gzstreambase() {
  init(&mBuf);
  mBuf.SetOwner(this);
}

gzstreambase::gzstreambase(const char* name, int mode) : gzstreambase() { open(name, mode); }

gzstreambase::~gzstreambase() { mBuf.close(); }

void gzstreambase::open(const char* name, int mode) {
  if (!mBuf.open(name, mode)) {
    setstate(std::ios::badbit);
    return;
  }
  clear();
}

void gzstreambase::close() {
  if (mBuf.is_open() && !mBuf.close()) setstate(std::ios::badbit);
}
