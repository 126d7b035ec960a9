// The contig analyses that other operations run as steps: the JNI object's
// per-column arrays, the template caches of the assembly-level queries, the
// template printout, the read maps the editing rebuilds and the multi-region
// split's template cover test. They throw when memory runs out, so that a
// caller running them inside its own guard is abandoned as a whole and
// reported once, under its own name. The public members of Contig run the
// same steps under their own guard.
#pragma once

#include <string>
#include <vector>

#include "AceFile.h"

namespace analysis {

// ReadCoverage.cpp, WGSBACCoverage.cpp, QualityDiscrepancies.cpp: the
// per-column read arrays.
void GetCoverage(const Contig& contig, std::vector<int>& coverage);
void GetWGSBACCoverage(const Contig& contig, std::vector<int>& wgs, std::vector<int>& bac);
void GetHQDescrepency(const Contig& contig, std::vector<int>& discrepancy);

// WindowQueries.cpp: the read characters under a column.
std::string GetAlignedCharacters(const Contig& contig, int from, int to, int column);

// TemplateRecords.cpp: the template records, and the read-name index and
// template maps rebuilt from the reads.
void GetTemplateInfo(Contig& contig, std::vector<TemplateInfo>& templates);
void RebuildTemplateInfo(Contig& contig);
// The maps as RebuildTemplateInfo leaves them once the reads marked in
// `skipped` (entries past its end count as false) are erased; the reads stay.
void RebuildTemplateInfo(Contig& contig, const std::vector<bool>& skipped);

// TemplateCoverage.cpp: the per-column template arrays; the bad-template
// and span arrays refill the template cache.
void GetTemplateCoverage(Contig& contig, std::vector<int>& coverage);
void GetBadTemplateCoverage(Contig& contig, std::vector<int>& coverage);
void GetTemplateSpan(Contig& contig, std::vector<int>& span);
bool TemplateCoverIsZero(Contig& contig);

}  // namespace analysis
