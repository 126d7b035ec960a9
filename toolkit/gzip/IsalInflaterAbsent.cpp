// The library built without ISA-L: zlib inflates everything.
#include "IsalInflater.h"

struct IsalInflater::State {};

// False, so GzipFileReader never lets zlib hand a member over.
bool IsalInflater::Available() { return false; }

IsalInflater::IsalInflater() = default;
IsalInflater::~IsalInflater() = default;

bool IsalInflater::Start(const z_stream&, unsigned char) { return false; }

IsalInflater::Step IsalInflater::Inflate(const unsigned char*, std::size_t, unsigned char*,
                                         std::size_t) {
  // Reports damage with nothing consumed or produced, should it be called.
  return {Status::kBadData, 0, 0, "built without ISA-L"};
}
