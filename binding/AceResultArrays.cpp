// The per-column arrays: each Compute fills one array for a contig, each Get
// serves one element of it.
#include <algorithm>

#include "VRX.h"

int Ace::ElementAt(const std::vector<int>& array, int i) {
  return i >= 0 && static_cast<size_t>(i) < array.size() ? array[static_cast<size_t>(i)] : -1;
}

// An invalid contig leaves these arrays as the last valid call left them.
void Ace::ComputeCoverage(int c) {
  if (IsContig(c)) ContigAt(c).GetCoverage(mCoverage);
}

void Ace::ComputeWGSBACCoverage(int c) {
  if (IsContig(c)) ContigAt(c).GetWGSBACCoverage(mWGSCoverage, mBACCoverage);
}

void Ace::ComputeTemplateCoverage(int c) {
  if (IsContig(c)) ContigAt(c).GetTemplateCoverage(mTemplateCoverage);
}

void Ace::ComputeBadTemplateCoverage(int c) {
  if (IsContig(c)) ContigAt(c).GetBadTemplateCoverage(mBadTemplateCoverage);
}

void Ace::ComputeTemplateSpan(int c) {
  if (IsContig(c)) ContigAt(c).GetTemplateSpan(mTemplateSpan);
}

// These start empty, so an invalid contig, or reads without their qualities,
// leave nothing behind from an earlier contig.
void Ace::ComputeHQDescrepency(int c) {
  mHQDescrepency.clear();
  if (IsContig(c)) ContigAt(c).GetHQDescrepency(mHQDescrepency);
}

void Ace::ComputeQuality(int c) {
  mQuality.clear();
  if (!IsContig(c)) return;
  // A BQ record that stops short (trailing pad columns get no value) gives
  // a shorter array rather than invented values.
  const Contig& contig = ContigAt(c);
  const size_t columns =
      std::min(static_cast<size_t>(contig.size()), contig.mConsensusQuality.size());
  mQuality.assign(contig.mConsensusQuality.begin(),
                  contig.mConsensusQuality.begin() + static_cast<std::ptrdiff_t>(columns));
}

int Ace::GetCoverage(int i) const { return ElementAt(mCoverage, i); }
int Ace::GetHQDescrepency(int i) const { return ElementAt(mHQDescrepency, i); }
int Ace::GetWGSCoverage(int i) const { return ElementAt(mWGSCoverage, i); }
int Ace::GetBACCoverage(int i) const { return ElementAt(mBACCoverage, i); }
int Ace::GetTemplateCoverage(int i) const { return ElementAt(mTemplateCoverage, i); }
int Ace::GetBadTemplateCoverage(int i) const { return ElementAt(mBadTemplateCoverage, i); }
int Ace::GetTemplateSpan(int i) const { return ElementAt(mTemplateSpan, i); }
int Ace::GetQuality(int i) const { return ElementAt(mQuality, i); }
