// Template and direction of a read, from the TEMPLATE: and DIRECTION: items
// of its DS text.
#include <optional>
#include <string_view>
#include <utility>

#include "AbandonedOperation.h"
#include "AceFile.h"
#include "ParseUtils.h"
#include "ReadingSteps.h"

namespace {

// The word after `item` in `text`, scanned from directly after its colon so
// that "TEMPLATE:t3" names t3; none when the item is absent, empty when no
// word follows it.
std::optional<std::string_view> ItemWord(const std::string& text, std::string_view item) {
  const std::size_t p = text.find(item);
  if (p == std::string::npos) return std::nullopt;
  int next = 0;
  return NextWSDelimitedView(text, static_cast<int>(p + item.size()), next);
}

}  // namespace

// The template pair comes last: a call abandoned before it leaves no pair
// whose read lacks its template name.
void acereading::RecordTemplateInfo(Contig& contig, int read) {
  if (read < 0 || static_cast<std::size_t>(read) >= contig.mReads.size()) return;
  RecordTemplateInfo(contig, contig.mReads[read], read);
}

void acereading::RecordTemplateInfo(Contig& contig, const Sequence& r, int read) {
  const std::optional<std::string_view> templ = ItemWord(r.mDescription, "TEMPLATE:");
  if (!templ || templ->empty()) return;
  std::string name(*templ);
  const std::optional<std::string_view> given = ItemWord(r.mDescription, "DIRECTION:");
  const int direction = given && given->find("fwd") == std::string_view::npos ? 1 : 0;
  const std::string& recorded = contig.mReadTemplate[r.mName] = std::move(name);
  contig.mReadDirection[read] = direction;
  contig.mTemplateReads.insert(recorded, read);
}

void Contig::RecordTemplateInfo(int read) {
  RunGuarded("RecordTemplateInfo", [&] { acereading::RecordTemplateInfo(*this, read); });
}
