// Input streams over gzip files.
//
// An igzstream reads gzip-compressed and plain files alike: a file without the
// gzip signature comes through unchanged, so callers never need to know which
// kind of file they were given. Input is inflated by GzipFileReader (ISA-L, or
// zlib where the library is built without it); output goes through zlib's
// gzip file interface.
//
//   igzstream in;
//   in.open(name, std::ios::in);
//   std::string line;
//   while (GetLine(in, line)) { ... }
//   in.close();
#pragma once

#include <zlib.h>

#include <iostream>
#include <string>

#include "GzipFileReader.h"

// Stream buffer over one gzip file. All data passes through one fixed buffer
// inside the object: 4 characters of put-back room followed by up to 299
// characters of each refill (input), or 302 pending characters (output).
class gzstreambuf : public std::streambuf {
 public:
  gzstreambuf();
  ~gzstreambuf() override;

  gzstreambuf(const gzstreambuf&) = delete;
  gzstreambuf& operator=(const gzstreambuf&) = delete;

  // Opens `name` for input or output (not both, no append or at-end).
  // Returns this buffer, or null when the mode is refused, the buffer is
  // already open, or the file cannot be opened or, for input, its start
  // cannot be read (a directory, say).
  gzstreambuf* open(const char* name, int mode);
  // Writes pending output and closes the file. Returns this buffer when
  // the file was open and closed cleanly, null otherwise; the buffer counts
  // as closed in either case.
  gzstreambuf* close();
  int is_open() const { return mOpened; }

  // Stream whose state records damaged or unreadable data (see underflow).
  void SetOwner(std::ios* owner) { mOwner = owner; }
  // The name of the file last opened, for messages about it.
  const std::string& name() const { return mName; }

  // Next character (0..255) or EOF; refills keep up to 4 put-back characters.
  // Damaged, truncated or unreadable data ends the input like EOF, but is
  // reported once on standard error ("ERROR: NAME: compressed data is
  // damaged or truncated, or the file cannot be read (WHY)") and marks the
  // owning stream bad.
  int underflow() override;
  // Appends `c` (unless EOF) and writes out the pending output: `c`, or EOF
  // on failure or when only flushing.
  int overflow(int c = EOF) override;
  // 0, or -1 when pending output cannot be written.
  int sync() override;

 private:
  static constexpr int kBufferSize = 303;
  static constexpr int kPutBack = 4;

  int flush_buffer();
  void ResetGetArea();
  void ReportReadFailure();

  gzFile mFile = nullptr;  // output
  GzipFileReader mInput;   // input
  char mBuffer[kBufferSize];
  char mOpened = 0;
  int mMode = 0;

  std::string mName;         // file name, for diagnostics
  bool mReadFailed = false;  // damaged/truncated data or a read error
  std::ios* mOwner = nullptr;
};

// Binds the stream state to one gzstreambuf and turns its failures into the
// stream's bad flag.
class gzstreambase : virtual public std::ios {
 public:
  gzstreambase();
  gzstreambase(const char* name, int mode);
  ~gzstreambase() override;

  gzstreambase(const gzstreambase&) = delete;
  gzstreambase& operator=(const gzstreambase&) = delete;

  // On failure adds the bad flag; on success clears stale state flags.
  void open(const char* name, int mode);
  // Closes an open stream; adds the bad flag when zlib reports an error.
  void close();
  gzstreambuf* rdbuf() { return &mBuf; }

 protected:
  gzstreambuf mBuf;
};

// The input stream callers read lines from.
class igzstream : public gzstreambase, public std::istream {
 public:
  igzstream() : gzstreambase(), std::istream(&mBuf) {}
  // Opens after the input part is bound, so a failed open stays visible.
  explicit igzstream(const char* name, int mode = std::ios::in) : igzstream() { open(name, mode); }
  ~igzstream() override = default;

  void open(const char* name, int mode) { gzstreambase::open(name, mode); }
  gzstreambuf* rdbuf() { return gzstreambase::rdbuf(); }
};
