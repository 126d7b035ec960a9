#include "Fixtures.h"

namespace testsupport {

std::string Fixture(const std::string& relative) {
  return std::string(ORBISK_FIXTURES) + "/" + relative;
}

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
