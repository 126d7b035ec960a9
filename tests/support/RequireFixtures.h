// For the GoogleTest suites only: a test that reads the real assembler files
// is reported skipped, with the folder it looked for, on a clone that has no
// such folder. A TEST starts with
//   if (testsupport::SkipWithoutFixtures()) return;
// and a parameterized suite derives from TestWithFixtures.
#pragma once

#include <gtest/gtest.h>

#include "Fixtures.h"

namespace testsupport {

// True, with the running test marked skipped, when the fixture folder is absent.
inline bool SkipWithoutFixtures() {
  if (FixturesPresent()) return false;
  [] { GTEST_SKIP() << FixturesMissingNote(); }();
  return true;
}

// A parameterized suite whose every test reads the real files: a test skipped
// in SetUp never runs its body.
template <typename Param>
class TestWithFixtures : public testing::TestWithParam<Param> {
 protected:
  void SetUp() override { SkipWithoutFixtures(); }
};

}  // namespace testsupport
