// Quality records attached to the placed reads in one pass over a quality
// file or a list of records, in order, as AttachReadQuality attaches one.
//
// A record reaches, in every contig that indexes its name, the read that the
// contig's index holds for the name, when that read's record is still empty:
// the first record with values wins. Once one has come, a later record of
// the same name changes nothing, so a name's index entries are walked once
// however many reads and records share it.
#pragma once

#include <cstddef>

#include "AceFile.h"
#include "HashedContainers.h"

// qualities/ReadQualities.cpp: AceFile::AttachReadQuality, which also
// returns the number of index entries of the record's name that it walked.
std::size_t AttachToIndexedReads(AceFile& ace, const SequenceQuality& record);

class ReadRecordAttaching {
 public:
  explicit ReadRecordAttaching(AceFile& ace) : mAce(ace) {}

  void Attach(const SequenceQuality& record) {
    if (!mSettledNames.empty() && mSettledNames.count(record.mName) != 0) return;
    const std::size_t entries = AttachToIndexedReads(mAce, record);
    // A record without values fills nothing, so it settles nothing either;
    // and only a name with several index entries costs a walk worth sparing.
    if (!record.empty() && entries > 1) mSettledNames.insert(record.mName);
  }

 private:
  AceFile& mAce;
  StringSet mSettledNames;  // repeated names whose first record with values has come
};
