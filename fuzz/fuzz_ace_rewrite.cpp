// An ACE file read whole with its quality file, the statistics pass, each
// contig's consensus called again with its base segments rebuilt, and every
// contig written with WriteAce after an AS line. WriteAce warns about a block
// that will not read back as written (arbitrary input gives names holding
// record keys, bases holding blank lines, and more); when it warned about no
// contig, the text must read back to the same contigs without a diagnostic.
//
// Last, the first contig is split at two regions, the pieces kept, appended
// and deleted as the multi-region split decides.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AceInput.h"
#include "AceText.h"
#include "ContigComparison.h"
#include "OutputCapture.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

// The writer's warning that a block will not read back as written.
bool WarnedUnreadable(const std::string& said) {
  return said.find(" will not read back as written: ") != std::string::npos;
}

void CompareReadBack(const AceFile& assembly, const std::string& text) {
  AceFile back;
  std::istringstream in(text);
  std::string said;
  {
    const testsupport::StreamCapture out(std::cout);
    const testsupport::StreamCapture err(std::cerr);
    back.Read(in);
    said = out.Text() + err.Text();
  }
  if (!said.empty()) Fail("reading back said: " + said);
  if (back.size() != assembly.size()) Fail("contig count");
  for (int c = 0; c < assembly.size(); ++c) {
    const std::string found = testsupport::ReadBackDifference(assembly[c], back[c]);
    if (!found.empty()) Fail("contig " + std::to_string(c) + ": " + found);
  }
}

std::size_t ReadCount(const AceFile& assembly) {
  std::size_t reads = 0;
  for (const Contig& contig : assembly) reads += contig.mReads.size();
  return reads;
}

// The first contig split at two regions chosen by the input's size: the
// assembly's counts and quality records stay, and no read is doubled.
void SplitAtTwoRegions(AceFile& assembly, std::size_t size) {
  if (assembly.size() == 0) return;
  const std::size_t columns = static_cast<std::size_t>(assembly[0].size()) + 1;
  const int a = static_cast<int>(size % columns);
  const int b = a + static_cast<int>(size % 37);
  std::vector<int> starts = {a, b + 1};
  std::vector<int> ends = {b, b + 1 + static_cast<int>(size % 53)};
  const int contigs = assembly.mNumContigs;
  const int reads = assembly.mNumReads;
  const std::size_t qualities = assembly.mContigQualities.size();
  const std::size_t held = ReadCount(assembly);
  assembly.MultiSplitContig(static_cast<int>(size % 200), 0, starts, ends);
  if (assembly.mNumContigs != contigs || assembly.mNumReads != reads ||
      assembly.mContigQualities.size() != qualities)
    Fail("the split changed the AS counts or quality records");
  if (ReadCount(assembly) > held) Fail("the split doubled reads");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static const testsupport::QuietStandardStreams quiet;  // for the whole run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AceFile assembly;
  ReadWholeInput(assembly, data, size);

  for (Contig& contig : assembly) {
    contig.ComputeConsensus(0, contig.size() - 1);
    contig.ComputeSyntheticBS();
    // The counts a file of these contigs states.
    contig.mNumPaddedBases = contig.size();
    contig.mNumReads = static_cast<int>(contig.mReads.size());
  }
  std::ostringstream text;
  bool warned = false;
  {
    const testsupport::StreamCapture err(std::cerr);
    testsupport::WriteAssembly(text, testsupport::FirstContigs(assembly, assembly.size()));
    warned = WarnedUnreadable(err.Text());
  }

  if (!warned) CompareReadBack(assembly, text.str());
  SplitAtTwoRegions(assembly, size);
  return 0;
}
