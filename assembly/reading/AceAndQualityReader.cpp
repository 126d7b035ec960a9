// An ACE file read whole together with its per-read quality file, then the
// quality records forced to fit and the read and contig trims. Both files
// go through the gzip input stream, which reads plain files unchanged, so a
// compressed file is recognised whatever its name.
#include <iostream>
#include <string>

#include "AceReading.h"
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

// The file's compressed twin NAME.gz when there is one, else NAME.
std::string PreferGzTwin(const std::string& name) {
  return acereading::gzExists(name) ? name + ".gz" : name;
}

}  // namespace

void AceFile::ReadAll(const std::string& prefix) {
  RunReader(*this, "AceFile::ReadAll", [&] {
    const std::string acePath = PreferGzTwin(prefix + ".ace");
    igzstream aceInput;
    if (!acereading::OpenForWholeFileRead(*this, aceInput, acePath) ||
        !acereading::ReadAceText(*this, aceInput, "AceFile::ReadAll: " + acePath))
      return;
    aceInput.close();
    qualities::BuildReadHash(*this);

    // The quality file is optional here: a missing one is passed over.
    const std::string qualPath = PreferGzTwin(prefix + ".qual");
    igzstream qualInput(qualPath.c_str());
    if (!qualInput.fail()) acereading::GetReadsQuality(*this, qualInput);
    qualInput.close();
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
    aceInput.close();
    std::cerr << "done." << std::endl;
    qualities::BuildReadHash(*this);

    igzstream qualInput(qual.c_str());
    if (qualInput.fail()) std::cerr << "Unable to open " << qual << std::endl;
    std::cerr << "Reading " << qual << "..." << std::flush;
    acereading::GetReadsQuality(*this, qualInput);  // a stream that failed to open holds no record
    qualInput.close();
    std::cerr << "done." << std::endl;
    ForceQualitiesAndTrim(*this);
  });
}
