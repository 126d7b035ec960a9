// Searching patterns and tags, forward and reverse-complemented, in a Sequence.
#include <algorithm>

#include "Sequence.h"

int Sequence::Find(const char* first, const char* last) const {
  if (empty()) return -1;
  const auto hit = std::search(begin(), end(), first, last);
  return hit == end() ? -1 : static_cast<int>(hit - begin());
}

int Sequence::Find(const Sequence& pattern) const {
  return Find(pattern.data(), pattern.data() + pattern.size());
}

long Sequence::FindEndOf(Sequence tag, bool& reverse) {
  tag.ToLowerCase();
  ToLowerCase();
  const long length = static_cast<long>(tag.size());
  long hit = Find(tag);
  if (hit >= 0) {
    reverse = false;
    return hit + length - 1;
  }
  tag.ReverseComplement();
  hit = Find(tag);
  if (hit < 0) return -1;
  reverse = true;
  return hit + length - 1;
}

void Sequence::FindEndOfTag(Sequence& tag, int a, int b, long& pos, bool& reverse) {
  reverse = false;
  const long length = static_cast<long>(tag.size());
  if (a > length || b > length) return;
  // Keep the stretch inside the tag: a negative start is clipped, an inverted
  // stretch is empty.
  a = std::max(a, 0);
  b = std::max(a, b);
  tag.ToLowerCase();
  ToLowerCase();
  const char* stretch = tag.data() + a;
  const long hit = Find(stretch, stretch + (b - a));
  if (hit >= 0) {
    pos = hit + (b - a);
    return;
  }
  // The reverse complement of the stretch, as it stands in the turned tag.
  Sequence turned;
  turned.assign(tag.begin() + a, tag.begin() + b);
  turned.ReverseComplement();
  pos = Find(turned);
  reverse = true;
}
