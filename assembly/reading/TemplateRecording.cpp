// Template and direction of a read, from the TEMPLATE: and DIRECTION: items
// of its DS text.
#include <string_view>
#include <utility>

#include "AceFile.h"
#include "ParseUtils.h"

namespace {

// The word after `item` in `text`, scanned from directly after its colon so
// that "TEMPLATE:t3" names t3; empty when the item is absent.
std::string_view ItemWord(const std::string& text, std::string_view item) {
  const std::size_t p = text.find(item);
  if (p == std::string::npos) return {};
  int next = 0;
  return NextWSDelimitedView(text, static_cast<int>(p + item.size()), next);
}

}  // namespace

void Contig::RecordTemplateInfo(int read) {
  if (read < 0 || static_cast<std::size_t>(read) >= mReads.size()) return;
  const Sequence& r = mReads[read];
  std::string name(ItemWord(r.mDescription, "TEMPLATE:"));
  if (name.empty()) return;
  int direction = 0;
  if (r.mDescription.find("DIRECTION:") != std::string::npos) {
    direction =
        ItemWord(r.mDescription, "DIRECTION:").find("fwd") == std::string_view::npos ? 1 : 0;
  }
  mTemplateReads.insert(name, read);
  mReadTemplate[r.mName] = std::move(name);
  mReadDirection[read] = direction;
}
