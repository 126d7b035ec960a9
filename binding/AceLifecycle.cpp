// Opening, batch reading and closing the one ACE file that an Ace reads.
#include "VRX.h"

int Ace::size() const { return mAceFile.size(); }

int Ace::ContigNum() const { return size(); }

// The reader refuses a file it cannot open and a second file, with a message
// and -1, so a bad path never ends the Java application.
int Ace::Open(const char* path) { return mAceFile.Open(path); }

int Ace::ReadContigBatch() { return mAceFile.ReadContigBatch(); }

void Ace::Close() { mAceFile.Close(); }
