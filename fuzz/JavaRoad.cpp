#include "JavaRoad.h"

#include <algorithm>

#include "VRX_wrap.h"

namespace {

using testsupport::FakeJni;

using Getter = jint(JNICALL*)(JNIEnv*, jclass, jlong, jint);
using Computer = void(JNICALL*)(JNIEnv*, jclass, jlong, jint);

// The Compute export of each per-column array and the Get exports that read it.
struct ArrayExports {
  Computer compute;
  Getter get;
  Getter secondGet;  // ComputeWGSBACCoverage fills two arrays
};

constexpr ArrayExports kArrays[] = {
    {Java_VRXJNI_Ace_1ComputeCoverage, Java_VRXJNI_Ace_1GetCoverage, nullptr},
    {Java_VRXJNI_Ace_1ComputeQuality, Java_VRXJNI_Ace_1GetQuality, nullptr},
    {Java_VRXJNI_Ace_1ComputeHQDescrepency, Java_VRXJNI_Ace_1GetHQDescrepency, nullptr},
    {Java_VRXJNI_Ace_1ComputeWGSBACCoverage, Java_VRXJNI_Ace_1GetWGSCoverage,
     Java_VRXJNI_Ace_1GetBACCoverage},
    {Java_VRXJNI_Ace_1ComputeTemplateCoverage, Java_VRXJNI_Ace_1GetTemplateCoverage, nullptr},
    {Java_VRXJNI_Ace_1ComputeBadTemplateCoverage, Java_VRXJNI_Ace_1GetBadTemplateCoverage, nullptr},
    {Java_VRXJNI_Ace_1ComputeTemplateSpan, Java_VRXJNI_Ace_1GetTemplateSpan, nullptr},
};

constexpr Getter kEndPointGets[] = {Java_VRXJNI_Ace_1GetRStart1, Java_VRXJNI_Ace_1GetREnd1,
                                    Java_VRXJNI_Ace_1GetRStart2, Java_VRXJNI_Ace_1GetREnd2};

class Road {
 public:
  Road(FakeJni& jni, jlong ace, const RoadLimits& limits)
      : mEnv(jni.env()), mAce(ace), mLimits(limits) {}

  // Every per-contig export for contig c, in the order the application uses;
  // the aligned characters only once qualities (and so trims) are attached.
  void Contig(int c, bool withQualities) {
    Add(Java_VRXJNI_Ace_1GetNumReads(mEnv, nullptr, mAce, c));
    Add(Java_VRXJNI_Ace_1GetContigName(mEnv, nullptr, mAce, c) != nullptr);
    const int columns = Java_VRXJNI_Ace_1GetContigSize(mEnv, nullptr, mAce, c);
    const int fetched = std::min(std::max(columns, 0), mLimits.maxColumns);
    for (const ArrayExports& array : kArrays) {
      array.compute(mEnv, nullptr, mAce, c);
      FetchElements(array.get, fetched);
      if (array.secondGet != nullptr) FetchElements(array.secondGet, fetched);
    }
    BadTemplates(c);
    if (withQualities) AlignedCharacters(c, fetched);
  }

  unsigned long checksum() const { return mChecksum; }

 private:
  void Add(long value) { mChecksum = mChecksum * 1000003UL + static_cast<unsigned long>(value); }

  // Elements -1 .. count, so both neighbours of the range are asked too.
  void FetchElements(Getter get, int count) {
    for (int i = -1; i <= count; ++i) Add(get(mEnv, nullptr, mAce, i));
  }

  void BadTemplates(int c) {
    Java_VRXJNI_Ace_1ComputeBadTemplateEndPoints(mEnv, nullptr, mAce, c);
    const int count = Java_VRXJNI_Ace_1GetNumBadTemplates(mEnv, nullptr, mAce);
    for (const Getter get : kEndPointGets) FetchElements(get, std::min(count, mLimits.maxColumns));
  }

  // The reads under every column, and single read characters at the edges
  // and at every few columns in between.
  void AlignedCharacters(int c, int columns) {
    const int reads = std::min(Java_VRXJNI_Ace_1GetNumReads(mEnv, nullptr, mAce, c),
                               mLimits.maxReadsForCharacters);
    for (int column = -1; column <= columns; ++column) {
      Add(Java_VRXJNI_Ace_1GetAlignedCharacters(mEnv, nullptr, mAce, c, column - 1, column + 1,
                                                column) != nullptr);
      const bool edge = column <= 0 || column >= columns - 1;
      if (!edge && column % mLimits.characterColumnStride != 0) continue;
      for (int read = -1; read <= reads; ++read)
        Add(Java_VRXJNI_Ace_1GetAlignedCharacter(mEnv, nullptr, mAce, c, read, column));
    }
  }

  JNIEnv* mEnv;
  jlong mAce;
  RoadLimits mLimits;
  unsigned long mChecksum = 0;
};

}  // namespace

unsigned long RunJavaRoad(testsupport::FakeJni& jni, const std::string& acePath,
                          const std::string& qualityPath, const RoadLimits& limits) {
  JNIEnv* const env = jni.env();
  const jlong ace = Java_VRXJNI_new_1Ace(env, nullptr);
  if (ace == 0) return 0;
  Road road(jni, ace, limits);

  Java_VRXJNI_Ace_1Open(env, nullptr, ace, FakeJni::Argument(acePath));
  const int contigs = Java_VRXJNI_Ace_1size(env, nullptr, ace);
  const int drivenContigs = std::min(contigs, limits.maxContigs);
  int driven = 0;
  // After each batch, the contigs it brought in, before any quality exists.
  for (bool more = true; more;) {
    more = Java_VRXJNI_Ace_1ReadContigBatch(env, nullptr, ace) != -1;
    if (limits.qualitiesAfterEachBatch)
      Java_VRXJNI_Ace_1GetReadQuality(env, nullptr, ace, FakeJni::Argument(qualityPath));
    if (!limits.contigsAfterEachBatch) continue;
    for (int c = driven; c < drivenContigs; ++c) {
      if (Java_VRXJNI_Ace_1GetContigSize(env, nullptr, ace, c) <= 0 &&
          Java_VRXJNI_Ace_1GetNumReads(env, nullptr, ace, c) <= 0)
        continue;
      road.Contig(c, false);
      driven = c + 1;
    }
  }

  // Then the application's pass over every contig with qualities attached,
  // and the indexes just outside the contig range.
  Java_VRXJNI_Ace_1GetReadQuality(env, nullptr, ace, FakeJni::Argument(qualityPath));
  for (int c = -1; c < drivenContigs; ++c) road.Contig(c, true);
  road.Contig(contigs, true);

  Java_VRXJNI_Ace_1Close(env, nullptr, ace);
  Java_VRXJNI_delete_1Ace(env, nullptr, ace);
  jni.CheckBalanced();
  const unsigned long checksum = road.checksum() ^ jni.checksum();
  jni.ForgetCreated();  // the environment may serve every input of a run
  return checksum;
}
