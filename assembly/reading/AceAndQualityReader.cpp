// An ACE file read whole together with its per-read quality file, then the
// quality records forced to fit and the read and contig trims. Both files
// go through the gzip input stream, which reads plain files unchanged, so a
// compressed file is recognised whatever its name.
#include <iostream>
#include <string>

#include "AceReading.h"
#include "InputChecks.h"
#include "QualitySteps.h"
#include "ReaderGuard.h"
#include "ReadingSteps.h"

namespace {

// Reads first, then contigs, as both entries do.
void ForceQualitiesAndTrim(AceFile& ace) {
  qualities::CopyBQToQuality(ace, 0, ace.size());
  qualities::AddFakeQualityValues(ace, 0, ace.size());
  qualities::CalculateReadTrims(ace, ace.mReadTrimQuality, 0, ace.size());
  ace.CalculateContigTrims(ace.mContigTrimQuality);
}

// The records of the quality file open on `input` attached to the placed
// reads. False when its reading ended in damaged data or at an over-long
// line, which the stream or the reader has reported: the records read
// until then stay attached.
bool ReadQualityFile(AceFile& ace, igzstream& input) {
  acereading::GetReadsQuality(ace, input);
  return !inputchecks::EndedInFailure(input);
}

// NAME.qual, or its ".gz" twin, read as ReadQualityFile does. A quality
// file is optional here: when neither exists (a twin that is a directory
// does not count) there is nothing to read, and that is no failure. One
// that exists but cannot be opened is reported by the name tried.
bool ReadOptionalQualityFile(AceFile& ace, const std::string& name) {
  const std::string path = acereading::FileOrGzTwin(name);
  igzstream input(path.c_str());
  if (!input.fail()) return ReadQualityFile(ace, input);
  if (path == name && !acereading::NamePresent(name)) return true;
  std::cerr << "Unable to open " << path << std::endl;
  return false;
}

}  // namespace

void AceFile::ReadAll(const std::string& prefix) {
  RunReader(*this, "AceFile::ReadAll", [&] {
    const std::string acePath = acereading::FileOrGzTwin(prefix + ".ace");
    igzstream aceInput;
    if (!acereading::OpenForWholeFileRead(*this, aceInput, acePath) ||
        !acereading::ReadAceText(*this, aceInput, "AceFile::ReadAll: " + acePath))
      return;
    aceInput.close();
    qualities::BuildReadHash(*this);
    if (!ReadOptionalQualityFile(*this, prefix + ".qual")) mConsistent = false;
    ForceQualitiesAndTrim(*this);
  });
}

void AceFile::ReadAll(const std::string& ace, const std::string& qual) {
  RunReader(*this, "AceFile::ReadAll", [&] {
    std::cerr << std::endl;
    igzstream aceInput;
    if (!acereading::OpenForWholeFileRead(*this, aceInput, ace)) return;
    std::cerr << "Reading " << ace << "..." << std::flush;
    if (!acereading::ReadAceText(*this, aceInput, "AceFile::ReadAll: " + ace)) return;
    // "done." only for a file read to its end; the reader or the stream has
    // said why another one ended.
    if (!inputchecks::EndedInFailure(aceInput)) std::cerr << "done." << std::endl;
    aceInput.close();
    qualities::BuildReadHash(*this);

    // A quality file that cannot be read leaves the reads their placeholder
    // values, and the assembly inconsistent.
    igzstream qualInput(qual.c_str());
    if (qualInput.fail()) {
      std::cerr << "Unable to open " << qual << std::endl;
      mConsistent = false;
    } else {
      std::cerr << "Reading " << qual << "..." << std::flush;
      if (ReadQualityFile(*this, qualInput)) {
        std::cerr << "done." << std::endl;
      } else {
        mConsistent = false;
      }
    }
    qualInput.close();
    ForceQualitiesAndTrim(*this);
  });
}
