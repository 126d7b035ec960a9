// Text listing of a contig's template records with the mean span.
#include <limits>
#include <ostream>
#include <vector>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "AnalysisSteps.h"

namespace {

// One tab-separated line; the second read's columns only when it has a name.
void PrintRecord(std::ostream& os, const TemplateInfo& t) {
  os << t.mName << " (" << t.mSpan << ")\t" << t.mRead1Name << "(" << t.mRead1Direction << ","
     << t.mRead1Complement << ")\t" << t.mRead1Start << "\t" << t.mRead1Length << "\t";
  if (!t.mRead2Name.empty())
    os << t.mRead2Name << "(" << t.mRead2Direction << "," << t.mRead2Complement << ")\t"
       << t.mRead2Start << "\t" << t.mRead2Length << "\t";
  os << "\n";
}

// The records, then their count and mean span.
void PrintRecords(Contig& contig, std::ostream& os) {
  std::vector<TemplateInfo> templates;
  analysis::GetTemplateInfo(contig, templates);
  double spanSum = 0;
  for (const TemplateInfo& t : templates) {
    PrintRecord(os, t);
    spanSum += t.mSpan;
  }
  // With no records the mean is not a number, written as the stream writes one.
  const double meanSpan = templates.empty() ? std::numeric_limits<double>::quiet_NaN()
                                            : spanSum / static_cast<double>(templates.size());
  os << "\nTotal pairs: " << templates.size() << "\tAverage insert size: " << meanSpan << "\n\n";
}

}  // namespace

void Contig::PrintTemplateInfo(std::ostream& os) {
  RunGuarded("PrintTemplateInfo", [&] { PrintRecords(*this, os); });
}
