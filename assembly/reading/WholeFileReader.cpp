// Whole-file ACE reader: a complete ACE stream parsed into the contig vector
// with its counts checked, and the entries that read a file by name and then
// build the read-name index, quality records, trims and statistics.
#include <cstdint>
#include <iostream>
#include <optional>

#include "AceReading.h"
#include "AssemblyStatistics.h"
#include "InputChecks.h"
#include "QualitySteps.h"
#include "ReaderGuard.h"

namespace {

// Parses contig after contig into slots 0, 1, ... up to the end of the input;
// false when a CO record beyond the AS count ended the reading there.
bool ParseAllContigs(AceFile& ace, std::istream& is) {
  std::string line;
  int contig = 0;
  do {
    switch (acereading::ParseContig(ace, is, line, contig)) {
      case acereading::ContigOutcome::kBeyondASCount:
        return false;
      case acereading::ContigOutcome::kStored:
        ++contig;
        break;
      case acereading::ContigOutcome::kNoContig:
        break;
    }
  } while (is.good());
  return true;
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
  if (!acereading::OpenForWholeFileRead(ace, input, path) ||
      !acereading::ReadAceText(ace, input, "AceFile::Read: " + path))
    return false;
  input.close();
  qualities::BuildReadHash(ace);
  qualities::CopyBQToQuality(ace, 0, ace.size());
  return true;
}

}  // namespace

bool acereading::OpenForWholeFileRead(AceFile& ace, igzstream& input, const std::string& path) {
  if (OpenAceInput(input, path)) return true;
  ace.mConsistent = false;
  return false;
}

bool acereading::ReadAceText(AceFile& ace, std::istream& is, const std::string& reader) {
  const std::uint64_t inputLimit = inputchecks::InputTextLimit(is);
  ace.mConsistent = true;
  const std::optional<ASCounts> counts = ReadASCounts(is, reader);
  // Every slot starts as a default contig, so a second read gives the
  // assembly a fresh AceFile would; the index and contig quality records of
  // the contigs replaced go with them.
  if (!counts || !HoldAnnouncedContigs(ace, counts->contigs, true, reader, inputLimit)) {
    ace.mConsistent = false;
    return false;
  }
  ace.mNumContigs = counts->contigs;
  ace.mNumReads = counts->reads;
  ace.mContigQualities.clear();
  ace.mReadContigs.clear();

  if (!ParseAllContigs(ace, is)) ace.mConsistent = false;
  // Damaged data or an over-long line ended the reading before the end of
  // the input: what was read stays, but the read is no success.
  if (inputchecks::EndedInFailure(is)) {
    inputchecks::ReportFailedEnd(is, reader);
    ace.mConsistent = false;
  }
  // Both checks report, whatever the other found.
  const bool readsAgree = ReadCountsAgree(ace);
  const bool contigsAgree = ContigCountAgrees(ace);
  if (!readsAgree || !contigsAgree) ace.mConsistent = false;
  return true;
}

void AceFile::Read(std::istream& is) {
  RunReader(*this, "AceFile::Read", [&] { acereading::ReadAceText(*this, is, "AceFile::Read"); });
}

void AceFile::Read(const std::string& path) {
  RunReader(*this, "AceFile::Read", [&] {
    if (!LoadIndexed(*this, path)) return;
    qualities::AddFakeQualityValues(*this, 0, size());
    CalculateContigTrims(mContigTrimQuality);
    qualities::CalculateReadTrims(*this, mReadTrimQuality, 0, size());
    assemblystatistics::ComputeAll(*this);
  });
}

void AceFile::Read(const std::string& path, SequenceQualityVector& quals) {
  RunReader(*this, "AceFile::Read", [&] {
    if (!LoadIndexed(*this, path)) return;
    // No forcing here: a read record that `quals` leaves short or empty
    // reaches the read trims as it is.
    qualities::AddReadsQuality(*this, quals);
    std::cout << "CalculateContigTrims..." << std::flush;
    CalculateContigTrims(mContigTrimQuality);
    std::cout << "done." << std::endl;
    std::cout << "CalculateReadTrims..." << std::flush;
    qualities::CalculateReadTrims(*this, mReadTrimQuality, 0, size());
    std::cout << "done." << std::endl;
    assemblystatistics::ComputeAll(*this);
  });
}

void AceFile::CleanInitFromContigs() {
  RunReader(*this, "AceFile::CleanInitFromContigs", [&] {
    qualities::BuildReadHash(*this);
    assemblystatistics::ComputeAll(*this);
  });
}
