// Writing a Sequence's bases to streams and strings.
#include <algorithm>

#include "Sequence.h"

void Sequence::Print(std::ostream& os) const {
  os << mName << " " << mDescription << std::endl;
  PrintSeq(os);
}

void Sequence::PrintSeq(std::ostream& os) const {
  os.write(data(), static_cast<std::streamsize>(size()));
  os << "\n";
}

void Sequence::CopyToString(std::string& s) const { s.append(begin(), end()); }

// dst needs room for size() + 1 characters: the NUL goes where copy stops, just past the last
// base.
void Sequence::CopyToCString(char* dst) const { *std::copy(begin(), end(), dst) = '\0'; }
