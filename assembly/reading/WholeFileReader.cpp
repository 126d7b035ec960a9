// Whole-file ACE reader: a complete ACE stream parsed into the contig vector
// with its counts checked, and the entries that read a file by name and then
// build the read-name index, quality records, trims and statistics.
#include <cstdint>
#include <iostream>
#include <utility>

#include "AceFile.h"
#include "InputChecks.h"
#include "WholeFileEntry.h"

namespace {

// Sets a member for the length of a scope and puts the old value back on the
// way out, also when an allocation fails inside: the streaming reader's state
// outlives every whole-file read.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& slot, T value) : mSlot(slot), mSaved(std::exchange(slot, value)) {}
  ~ScopedValue() { mSlot = mSaved; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& mSlot;
  T mSaved;
};

// Parses contig after contig into slots 0, 1, ... up to the end of the input;
// false when a CO record beyond the AS count ended the reading there.
bool ParseAllContigs(AceFile& ace, std::istream& is) {
  // ParseCO reports such a record by ending the streaming reader's input;
  // the streaming state itself is left as it was.
  const ScopedValue<bool> streamingEnded(ace.mInputEnded, false);
  std::string line;
  int contig = 0;
  do {
    if (ace.ParseContig(is, line, contig)) ++contig;
  } while (!ace.mInputEnded && is.good());
  return !ace.mInputEnded;
}

// Reports every contig whose reads differ in number from its CO line; false
// when any does.
bool ReadCountsAgree(const AceFile& ace) {
  bool agree = true;
  for (const Contig& contig : ace) {
    const std::size_t seen = contig.mReads.size();
    if (contig.mNumReads >= 0 && seen == static_cast<std::size_t>(contig.mNumReads)) continue;
    std::cerr << "INCONSISTENT CONTIG READS: " << contig.mName << " Reads seen=" << seen
              << "  reads reported=" << contig.mNumReads << std::endl;
    agree = false;
  }
  return agree;
}

// Reports a number of contigs with a consensus that differs from the AS
// line; false when it does.
bool ContigCountAgrees(const AceFile& ace) {
  int seen = 0;
  for (const Contig& contig : ace) seen += contig.size() > 0 ? 1 : 0;
  if (seen == ace.mNumContigs) return true;
  std::cerr << "INCONSISTENT ACE FILE: Contigs seen = " << seen
            << " contigs reported=" << ace.mNumContigs << std::endl;
  return false;
}

// The file named `path` parsed, its read-name index built and the records
// taken from BQ; false when it could not be opened or its AS line was refused.
bool LoadIndexed(AceFile& ace, const std::string& path) {
  igzstream input;
  if (!AceFile::OpenAceInput(input, path) || !ace.ReadAceText(input, "AceFile::Read: " + path))
    return false;
  input.close();
  ace.BuildReadHash();
  ace.CopyBQToQuality();
  return true;
}

}  // namespace

void AceFile::Read(std::istream& is) {
  RunWholeFileEntry(*this, "AceFile::Read", [&] { ReadAceText(is, "AceFile::Read"); });
}

bool AceFile::ReadAceText(std::istream& is, const std::string& reader) {
  // The bound of this input, for this read only: a streaming reader of the
  // same AceFile keeps its own.
  const ScopedValue<std::uint64_t> streamingLimit(mInputLimit, inputchecks::InputTextLimit(is));
  mConsistent = true;
  const ASCounts counts = ReadASCounts(is);
  // Every slot starts as a default contig, so a second read gives the
  // assembly a fresh AceFile would; the index and contig quality records of
  // the contigs replaced go with them.
  if (!HoldAnnouncedContigs(counts.contigs, true, reader)) {
    mConsistent = false;
    return false;
  }
  mNumContigs = counts.contigs;
  mNumReads = counts.reads;
  mContigQualities.clear();
  mReadContigs.clear();

  if (!ParseAllContigs(*this, is)) mConsistent = false;
  if (inputchecks::StoppedAtLongLine(is)) inputchecks::ReportLongLineStop(reader);
  // Both checks report, whatever the other found.
  const bool readsAgree = ReadCountsAgree(*this);
  const bool contigsAgree = ContigCountAgrees(*this);
  if (!readsAgree || !contigsAgree) mConsistent = false;
  return true;
}

void AceFile::Read(const std::string& path) {
  RunWholeFileEntry(*this, "AceFile::Read", [&] {
    if (!LoadIndexed(*this, path)) return;
    AddFakeQualityValues();
    CalculateContigTrims(mContigTrimQuality);
    CalculateReadTrims(mReadTrimQuality);
    ComputeAllContigStats();
  });
}

void AceFile::Read(const std::string& path, SequenceQualityVector& quals) {
  RunWholeFileEntry(*this, "AceFile::Read", [&] {
    if (!LoadIndexed(*this, path)) return;
    // No forcing here: a read record that `quals` leaves short or empty
    // reaches the read trims as it is.
    AddReadsQuality(quals);
    std::cout << "CalculateContigTrims..." << std::flush;
    CalculateContigTrims(mContigTrimQuality);
    std::cout << "done." << std::endl;
    std::cout << "CalculateReadTrims..." << std::flush;
    CalculateReadTrims(mReadTrimQuality);
    std::cout << "done." << std::endl;
    ComputeAllContigStats();
  });
}

void AceFile::CleanInitFromContigs() {
  RunWholeFileEntry(*this, "AceFile::CleanInitFromContigs", [&] {
    BuildReadHash();
    ComputeAllContigStats();
  });
}
