// Quality records attached to the placed reads in one pass over a quality
// file or a list of records, in order, as AttachReadQuality attaches one.
//
// A record reaches, in every contig that indexes its name, the read that the
// contig's index holds for the name, when that read's record is still empty:
// the first record with values wins. Once one has come, a later record of
// the same name changes nothing, so a name's index entries are walked once
// however many reads and records share it.
#pragma once

#include "AceFile.h"
#include "HashedContainers.h"

class ReadRecordAttaching {
 public:
  explicit ReadRecordAttaching(AceFile& ace) : mAce(ace) {}

  void Attach(const SequenceQuality& record) {
    // A record without values fills nothing, so it settles nothing either.
    if (!record.empty() && !mSettledNames.insert(record.mName).second) return;
    mAce.AttachReadQuality(record);
  }

 private:
  AceFile& mAce;
  StringSet mSettledNames;  // names whose first record with values has come
};
