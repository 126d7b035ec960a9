// Small contigs built in memory for the analysis tests, and a loader for the
// real assembler files.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "AceFile.h"
#include "ReadArrays.h"
#include "SequenceBuilders.h"

namespace testsupport {

struct HandRead {
  std::string name;
  int alignStart;  // 1-based, as on an AF line
  std::string bases;
  char complement = 'U';
  std::string description = "";  // DS text; its TEMPLATE: item is recorded
};

// Appends a read with the entries the parsers give it and records its
// template, as the ACE reader does.
inline void AddRead(Contig& contig, const HandRead& layout) {
  Sequence read = MakeSequence(layout.bases, layout.name);
  read.mDescription = layout.description;
  const std::size_t index =
      readarrays::AppendRead(contig, {std::move(read), layout.alignStart, layout.complement});
  contig.RecordTemplateInfo(static_cast<int>(index));
}

// A consensus (or read) of n 'A's.
inline std::string Bases(int n) { return std::string(static_cast<std::size_t>(n), 'A'); }

// A read of 'A's on 0-based consensus columns first..last.
inline HandRead ReadOn(const std::string& name, int first, int last, char complement = 'U',
                       const std::string& description = "") {
  return {name, first + 1, Bases(last - first + 1), complement, description};
}

inline Contig MakeContig(const std::string& consensus, const std::vector<HandRead>& reads) {
  Contig contig;
  contig.ConcatenateString(consensus);
  contig.mName = "Contig1";
  for (const HandRead& layout : reads) AddRead(contig, layout);
  return contig;
}

// The read names of a contig, in read order.
inline std::vector<std::string> ReadNames(const Contig& contig) {
  std::vector<std::string> names;
  for (const Sequence& read : contig.mReads) names.push_back(read.mName);
  return names;
}

// The contig names of an assembly, in index order.
inline std::vector<std::string> ContigNames(const AceFile& ace) {
  std::vector<std::string> names;
  for (const Contig& contig : ace) names.push_back(contig.mName);
  return names;
}

// Every contig of an ACE file, read through the streaming reader.
inline void LoadAce(AceFile& ace, const std::string& path) {
  if (ace.Open(path) < 0) return;
  while (ace.ReadContigBatch() >= 0) {
  }
  ace.Close();
}

}  // namespace testsupport
