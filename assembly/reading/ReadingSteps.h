// The readers' operations as steps of a larger operation: the contig chain
// runs the record parsers, the whole-file readers the quality-file reader,
// the template maps are rebuilt with the DS text recorder, and the JNI object
// runs the streaming reader and the quality-file reader. They throw when
// memory runs out, so that the caller's own guard abandons the operation as a
// whole and reports it once, under its own name. The public members of
// AceFile and Contig run the same steps under their own guard.
#pragma once

#include <istream>
#include <string>

#include "AceFile.h"

namespace acereading {

// ConsensusParsers.cpp, PlacementParsers.cpp, ReadSectionParser.cpp: the
// record parsers, each into slot `contig`.
std::string ParseCO(AceFile& ace, std::istream& is, std::string& line, int contig);
std::string ParseBQ(AceFile& ace, std::istream& is, std::string& line, int contig);
std::string ParseAF(AceFile& ace, std::istream& is, std::string& line, int contig);
std::string ParseBS(AceFile& ace, std::istream& is, std::string& line, int contig);
std::string ParseRD(AceFile& ace, std::istream& is, std::string& line, int contig);

// TemplateRecording.cpp: Contig::RecordTemplateInfo; and the same for read
// `r`, entered under index `read` (where it will stand once reads before it
// are taken out).
void RecordTemplateInfo(Contig& contig, int read);
void RecordTemplateInfo(Contig& contig, const Sequence& r, int read);

// QualityFileReader.cpp: AceFile::GetNextQuality and AceFile::GetReadsQuality.
bool GetNextQuality(std::istream& is, SequenceQuality& quality);
void GetReadsQuality(AceFile& ace, std::istream& is);

// AssemblyFileSearch.cpp: AceFile::gzExists.
bool gzExists(const std::string& name);

// StreamingReader.cpp: AceFile::Open, AceFile::ReadContigBatch and
// AceFile::Close, which keep the streaming reader's state, private to
// AceFile. Open or ReadContigBatch abandoned ends the reading, and the
// assembly is marked inconsistent; Close ends the reading whether or not
// closing the file throws (it does only for a caller that asked mStream for
// exceptions).
class StreamingReader {
 public:
  static int Open(AceFile& ace, const std::string& path);
  static int ReadContigBatch(AceFile& ace);
  static void Close(AceFile& ace);
};

}  // namespace acereading
