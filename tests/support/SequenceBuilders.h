// Short ways to build the sequences and quality records that tests start from.
#pragma once

#include <string>
#include <vector>

#include "Sequence.h"

namespace testsupport {

inline Sequence MakeSequence(const std::string& bases, const std::string& name = "",
                             const std::string& description = "") {
  Sequence s;
  s.assign(bases.begin(), bases.end());
  s.mName = name;
  s.mDescription = description;
  return s;
}

inline SequenceQuality MakeQuality(const std::vector<int>& values, const std::string& name = "",
                                   const std::string& description = "") {
  SequenceQuality q;
  q.assign(values.begin(), values.end());
  q.mName = name;
  q.mDescription = description;
  return q;
}

// The bases of a sequence as text.
inline std::string Bases(const Sequence& s) { return std::string(s.begin(), s.end()); }

}  // namespace testsupport
