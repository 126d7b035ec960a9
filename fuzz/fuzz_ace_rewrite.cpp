// An ACE file read whole with its quality file, the statistics pass, each
// contig's consensus called again with its base segments rebuilt, and every
// contig written with WriteAce after an AS line: the written text must read
// back without a diagnostic to the same contigs.
//
// Arbitrary input gives contigs that no ACE text can carry: the reader finds
// sections by two-letter keys anywhere in a line and ends a sequence at a
// blank line, so a name, description or QA line holding a key, bases holding
// whitespace, or a contig without reads or base segments (whose missing
// sections would be looked for in the next contig) are read back otherwise.
// Such an assembly is still written; only its reading back is not compared.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "AceFile.h"
#include "AceInput.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

std::string Text(const Sequence& s) { return std::string(s.begin(), s.end()); }

// The default QA line of a read written without stored QA lines.
std::string DefaultQALine(const Sequence& read) {
  const std::string last = std::to_string(static_cast<long long>(read.size()) - 1);
  return "QA 1 " + last + " 1 " + last;
}

// The consensus qualities as the BQ record gives them back: pad columns after
// the last value written get no entry.
std::vector<int> ReadableQualities(const Contig& contig) {
  const std::vector<int>& values = contig.mConsensusQuality;
  std::size_t end = values.size();
  while (end > 0 && end - 1 < contig.Sequence::size() && contig[end - 1] == '*') --end;
  return std::vector<int>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(end));
}

// Where the contig read back differs from the contig written, or empty.
std::string Difference(const Contig& written, const Contig& back) {
  if (back.mName != written.mName) return "name";
  if (Text(back) != Text(written)) return "consensus";
  if (back.mConsensusQuality != ReadableQualities(written)) {
    const std::vector<int> a = ReadableQualities(written);
    const std::vector<int>& b = back.mConsensusQuality;
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "consensus qualities: " + std::to_string(a.size()) + " written, " +
           std::to_string(b.size()) + " read back, first difference at " + std::to_string(i);
  }
  if (back.mNumPaddedBases != written.mNumPaddedBases || back.mNumReads != written.mNumReads ||
      back.mNumBaseSeqs != written.mNumBaseSeqs)
    return "CO counts";
  if (back.mBaseSegments.size() != written.mBaseSegments.size()) return "base segment count";
  for (std::size_t s = 0; s < written.mBaseSegments.size(); ++s) {
    const BaseSegment& a = written.mBaseSegments[s];
    const BaseSegment& b = back.mBaseSegments[s];
    if (a.mStart != b.mStart || a.mEnd != b.mEnd || a.mReadName != b.mReadName)
      return "base segment " + std::to_string(s);
  }
  if (back.mReads.size() != written.mReads.size()) return "read count";
  if (back.mAlignStart.size() != back.mReads.size() ||
      back.mComplement.size() != back.mReads.size() || back.mQALines.size() != back.mReads.size())
    return "per-read arrays";
  for (std::size_t r = 0; r < written.mReads.size(); ++r) {
    const std::string which = "read " + std::to_string(r) + ": ";
    const Sequence& a = written.mReads[r];
    const Sequence& b = back.mReads[r];
    if (a.mName != b.mName) return which + "name";
    if (Text(a) != Text(b)) return which + "bases";
    if (a.mDescription != b.mDescription) return which + "description";
    // A read without an AF entry is written at column 1, uncomplemented.
    const int start = r < written.mAlignStart.size() ? written.mAlignStart[r] : 1;
    const char flag = r < written.mComplement.size() ? written.mComplement[r] : '\0';
    if (back.mAlignStart[r] != start) return which + "align start";
    if (back.mComplement[r] != (flag == '\0' ? 'U' : flag)) return which + "flag";
    const std::string qa = r < written.mQALines.size() ? written.mQALines[r] : DefaultQALine(a);
    if (back.mQALines[r] != qa) return which + "QA line";
  }
  return "";
}

bool HasWhitespace(const std::string& text) {
  return text.find_first_of(" \t\n") != std::string::npos;
}

// What the read-section parser tests a line for, in its order: a line must
// be taken for the record it is.
bool TakenForRD(const std::string& line) { return ContainsWSPadded(line, "RD"); }
bool TakenForDS(const std::string& line) {
  return !TakenForRD(line) && ContainsWSPadded(line, "DS");
}
bool TakenForQA(const std::string& line) {
  return !TakenForRD(line) && !ContainsWSPadded(line, "DS") && ContainsWSPadded(line, "QA");
}

// Whether every line written for the contig is read as the record it is.
bool Carried(const Contig& contig) {
  if (contig.mName.empty() || contig.mReads.empty() || contig.mBaseSegments.empty()) return false;
  // The CO line ends the previous contig's read section, which tests for RD,
  // DS and QA lines first.
  const std::string co = "CO " + contig.mName + " ";
  if (TakenForRD(co) || ContainsWSPadded(co, "DS") || ContainsWSPadded(co, "QA")) return false;
  const std::string consensus = Text(contig);
  if (HasWhitespace(consensus) || consensus.find("BQ") != std::string::npos) return false;
  for (const BaseSegment& segment : contig.mBaseSegments)
    if (ContainsWSPadded("BS 1 1 " + segment.mReadName, "AF")) return false;  // ends the AF run
  for (std::size_t r = 0; r < contig.mReads.size(); ++r) {
    const Sequence& read = contig.mReads[r];
    if (read.mName.empty() || HasWhitespace(Text(read))) return false;
    if (!TakenForDS("DS " + read.mDescription)) return false;
    if (r < contig.mQALines.size() && !TakenForQA(contig.mQALines[r])) return false;
  }
  return true;
}

// Collects what the library writes on both streams while it lives.
class Diagnostics {
 public:
  Diagnostics() : mOut(std::cout.rdbuf(mText.rdbuf())), mErr(std::cerr.rdbuf(mText.rdbuf())) {}
  ~Diagnostics() {
    std::cout.rdbuf(mOut);
    std::cerr.rdbuf(mErr);
  }
  Diagnostics(const Diagnostics&) = delete;
  Diagnostics& operator=(const Diagnostics&) = delete;

  std::string Text() const { return mText.str(); }

 private:
  std::ostringstream mText;
  std::streambuf* mOut;
  std::streambuf* mErr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceStandardStreams();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static AceInputFiles files;
  if (!files.Write(data, size)) return 0;
  AceFile assembly;
  assembly.mReadTrimQuality = 1;
  assembly.mMinContigLength = static_cast<int>(size % 64);
  assembly.ReadAll(files.AcePath(), files.QualityPath());
  assembly.ComputeAllContigStats();

  std::ostringstream text;
  std::size_t reads = 0;
  for (const Contig& contig : assembly) reads += contig.mReads.size();
  text << "AS " << assembly.size() << " " << reads << "\n";
  for (Contig& contig : assembly) {
    contig.ComputeConsensus(0, contig.size() - 1);
    contig.ComputeSyntheticBS();
    // The counts a file of these contigs states.
    contig.mNumPaddedBases = contig.size();
    contig.mNumReads = static_cast<int>(contig.mReads.size());
    contig.WriteAce(text);
  }

  for (const Contig& contig : assembly)
    if (!Carried(contig)) return 0;

  AceFile back;
  std::istringstream in(text.str());
  std::string said;
  {
    const Diagnostics diagnostics;
    back.Read(in);
    said = diagnostics.Text();
  }
  if (!said.empty()) Fail("reading back said: " + said);
  if (back.size() != assembly.size()) Fail("contig count");
  for (int c = 0; c < assembly.size(); ++c) {
    const std::string found = Difference(assembly[c], back[c]);
    if (!found.empty()) Fail("contig " + std::to_string(c) + ": " + found);
  }
  return 0;
}
