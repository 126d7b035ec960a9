/*
 * Keeps one optional StreamCapture per standard stream in a function-local static; Capture starts
 * it, and the matching Get reads its text and destroys it, which hands the stream its own buffer
 * back.
 */
#include "OutputCapture.h"

#include <iostream>
#include <optional>

namespace testsupport {
namespace {

std::optional<StreamCapture>& StdoutCapture() {
  static std::optional<StreamCapture> capture;
  return capture;
}

std::optional<StreamCapture>& StderrCapture() {
  static std::optional<StreamCapture> capture;
  return capture;
}

std::string Finish(std::optional<StreamCapture>& capture) {
  // Without a started capture the result is empty.
  std::string text = capture ? capture->Text() : std::string();
  capture.reset();
  return text;
}

}  // namespace

void CaptureStdout() { StdoutCapture().emplace(std::cout); }
std::string GetCapturedStdout() { return Finish(StdoutCapture()); }
void CaptureStderr() { StderrCapture().emplace(std::cerr); }
std::string GetCapturedStderr() { return Finish(StderrCapture()); }

}  // namespace testsupport
