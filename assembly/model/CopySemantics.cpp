// Construction, copying and sizes of the assembly model are the compiler's
// memberwise ones: every member is held by value, so a copied contig shares
// nothing with its source. These checks keep it that way.
#include <type_traits>

#include "AceFile.h"

static_assert(std::is_copy_constructible_v<Contig> && std::is_copy_assignable_v<Contig>,
              "contigs are copied by value");
static_assert(std::is_copy_constructible_v<TemplateInfo> &&
                  std::is_copy_constructible_v<BaseSegment>,
              "records are copied by value");
static_assert(!std::is_copy_constructible_v<AceFile> && !std::is_copy_assignable_v<AceFile>,
              "an assembly owns an open input stream and is never copied");
