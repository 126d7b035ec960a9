// Collects what the library writes to std::cout or std::cerr, so tests can
// assert its messages. The library writes only through the C++ streams, so
// swapping a stream's buffer catches every line.
#pragma once

#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace testsupport {

// While it lives, everything written to `stream` is kept instead of shown.
class StreamCapture {
 public:
  explicit StreamCapture(std::ostream& stream)
      : mStream(stream), mSaved(stream.rdbuf(mText.rdbuf())) {}
  ~StreamCapture() { mStream.rdbuf(mSaved); }
  StreamCapture(const StreamCapture&) = delete;
  StreamCapture& operator=(const StreamCapture&) = delete;

  std::string Text() const { return mText.str(); }

 private:
  std::ostream& mStream;
  std::ostringstream mText;
  std::streambuf* mSaved;
};

// A string buffer that counts the flushes asked of it, for the operations
// that flush their stream once when they end.
class FlushCountingBuffer : public std::stringbuf {
 public:
  int Flushes() const { return mFlushes; }

 protected:
  int sync() override {
    ++mFlushes;
    return std::stringbuf::sync();
  }

 private:
  int mFlushes = 0;
};

// Start collecting standard output (error); the matching Get call stops and
// returns what was written in between.
void CaptureStdout();
std::string GetCapturedStdout();
void CaptureStderr();
std::string GetCapturedStderr();

}  // namespace testsupport
