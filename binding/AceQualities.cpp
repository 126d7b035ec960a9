// Read qualities from a per-read quality file, with the records and trims
// derived from them.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "VRX.h"

namespace {

// A name holding ".gz" anywhere is read as gzip, any other as a plain file.
std::unique_ptr<std::istream> OpenQualityFile(const std::string& path) {
  if (path.find(".gz") != std::string::npos) return std::make_unique<igzstream>(path.c_str());
  return std::make_unique<std::ifstream>(path);
}

// Read records that hold values, over the reads every contig holds.
int CountFilledReadRecords(const AceFile& assembly) {
  int filled = 0;
  for (const Contig& contig : assembly) {
    const size_t records = std::min(contig.mReads.size(), contig.mReadQuality.size());
    for (size_t j = 0; j < records; ++j) filled += contig.mReadQuality[j].empty() ? 0 : 1;
  }
  return filled;
}

}  // namespace

int Ace::GetReadQuality(const char* path) {
  const std::string name(path);
  mAceFile.BuildReadHash();
  const std::unique_ptr<std::istream> input = OpenQualityFile(name);
  const bool opened = !input->fail();
  if (!opened) std::cerr << "Unable to open " << name << std::endl;

  std::cerr << "Reading " << name << "..." << std::flush;
  const int filledBefore = CountFilledReadRecords(mAceFile);
  if (opened) {
    mAceFile.GetReadsQuality(*input);
  } else {
    mAceFile.SizeReadQualities();
  }
  const int attached = CountFilledReadRecords(mAceFile) - filledBefore;
  std::cerr << "done." << std::endl;

  // Missing or misfit records become placeholders, so the arrays and trims
  // can be computed for every contig whatever the file held.
  mAceFile.CopyBQToQuality();
  mAceFile.AddFakeQualityValues();
  mAceFile.CalculateReadTrims(1);
  return opened ? attached : -1;
}
