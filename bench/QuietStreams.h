// Keeps standard output and error quiet while it lives, for benchmarks of
// operations that report progress or uncovered columns as they go.
#pragma once

#include <iostream>
#include <streambuf>

class QuietStreams {
 public:
  QuietStreams() : mOut(std::cout.rdbuf(nullptr)), mErr(std::cerr.rdbuf(nullptr)) {}
  ~QuietStreams() {
    std::cout.rdbuf(mOut);
    std::cerr.rdbuf(mErr);
  }
  QuietStreams(const QuietStreams&) = delete;
  QuietStreams& operator=(const QuietStreams&) = delete;

 private:
  std::streambuf* mOut;
  std::streambuf* mErr;
};
