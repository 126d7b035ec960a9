/*
 * Resolves the folder of real assembler files, preferring the ORBISK_FIXTURES environment variable
 * over the build's ORBISK_FIXTURES macro, and builds paths and messages from it; each function
 * reads the environment again on every call.
 */
#include "Fixtures.h"

#include <cstdlib>
#include <filesystem>

namespace testsupport {

std::string FixtureFolder() {
  const char* const fromEnvironment = std::getenv("ORBISK_FIXTURES");
  if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  return ORBISK_FIXTURES;
}

bool FixturesPresent() {
  std::error_code ignored;
  // The error_code overload makes a missing or unreadable folder give false instead of throwing.
  return std::filesystem::is_directory(FixtureFolder(), ignored);
}

std::string FixturesMissingNote() {
  return "no real assembler files at " + FixtureFolder() +
         " (ORBISK_FIXTURES names the folder; README.md, Test data)";
}

// Joins with a slash: folder /data and biopython/contig1.ace give /data/biopython/contig1.ace.
std::string Fixture(const std::string& relative) { return FixtureFolder() + "/" + relative; }

std::vector<std::string> FixtureFiles() {
  return {"biopython/consed_sample.ace",
          "biopython/contig1.ace",
          "biopython/seq.cap.ace",
          "bioperl/27-contig_Newbler.ace",
          "bioperl/acefile.ace.1",
          "bioperl/assembly_with_singlets.ace",
          "bioperl/singlet_w_CT.ace",
          "bioperl/consed_project/test_project.fasta.screen.ace.1",
          "bioperl/consed_project/test_project.fasta.screen.ace.2",
          "jillion/fluSample.ace",
          "jillion/sample.ace",
          "jillion/invalidAceFileWithDash.ace",
          "ugene/BL060C3.ace",
          "ugene/K26.ace"};
}

}  // namespace testsupport
