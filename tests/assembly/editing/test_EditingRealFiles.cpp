// Editing the contigs of real assembler files: reverse-complementing twice,
// splitting into three pieces, writing and reading the pieces back, and
// merging them again. Reads keep their bases, qualities and columns, no read
// is lost or doubled, and the per-read arrays, read-name index and template
// maps agree after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "AceFile.h"
#include "AceText.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "PlainVote.h"
#include "ReadArrayChecks.h"
#include "RequireFixtures.h"

using readarrays::FirstDisagreement;
using readarrays::Stage;
using std::string;
using std::vector;
using testsupport::StreamCapture;

namespace {

// A read as it must survive every edit: name, bases, qualities, align start
// (in the columns of the original contig) and flag.
using ReadState = std::tuple<string, string, vector<int>, int, char>;

std::multiset<ReadState> ReadStates(const Contig& c, int startShift = 0) {
  std::multiset<ReadState> reads;
  for (std::size_t r = 0; r < c.mReads.size(); ++r) {
    const Sequence& read = c.mReads[r];
    reads.emplace(read.mName, string(read.begin(), read.end()),
                  vector<int>(c.mReadQuality[r].begin(), c.mReadQuality[r].end()),
                  c.mAlignStart[r] + startShift, c.mComplement[r]);
  }
  return reads;
}

// The file through the whole-file reader; every read base then gets a quality
// of its own (pads 0), so that the consensus votes have something to weigh.
void Load(AceFile& ace, const string& file) {
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  ace.Read(testsupport::Fixture(file));
  for (Contig& contig : ace) {
    for (std::size_t r = 0; r < contig.mReads.size(); ++r) {
      SequenceQuality& quality = contig.mReadQuality[r];
      const Sequence& read = contig.mReads[r];
      for (std::size_t k = 0; k < read.size(); ++k)
        quality[k] = read[k] == '*' ? 0 : static_cast<int>(10 + (k * 7 + r) % 50);
    }
    vector<int> span;
    contig.GetTemplateSpan(span);  // the template cache that the mate tests read
  }
}

// The pieces as one ACE text, read back through the library's reader.
string ReadBack(const vector<Contig*>& pieces, AceFile& back) {
  std::ostringstream text;
  {
    StreamCapture err(std::cerr);  // segment rebuilds are not the reader's diagnostics
    StreamCapture out(std::cout);
    testsupport::WriteAssembly(text, pieces);
  }
  std::istringstream in(text.str());
  StreamCapture out(std::cout);
  StreamCapture err(std::cerr);
  back.Read(in);
  return out.Text() + err.Text();
}

void ExpectSamePiece(const Contig& written, const Contig& read) {
  EXPECT_EQ(read.mName, written.mName);
  EXPECT_EQ(string(read.begin(), read.end()), string(written.begin(), written.end()));
  ASSERT_EQ(read.mReads.size(), written.mReads.size()) << written.mName;
  for (std::size_t r = 0; r < read.mReads.size(); ++r) {
    EXPECT_EQ(read.mReads[r].mName, written.mReads[r].mName);
    EXPECT_EQ(string(read.mReads[r].begin(), read.mReads[r].end()),
              string(written.mReads[r].begin(), written.mReads[r].end()));
    EXPECT_EQ(read.mAlignStart[r], written.mAlignStart[r]);
    EXPECT_EQ(read.mComplement[r], written.mComplement[r]);
  }
  ASSERT_EQ(read.mBaseSegments.size(), written.mBaseSegments.size()) << written.mName;
}

class EditingOnFixtures : public testsupport::TestWithFixtures<string> {};

// The end of the line with which an edit refuses reads placed farther apart
// than the input holds: real contigs never draw it.
constexpr char kRefused[] = "; nothing was changed.";

}  // namespace

TEST_P(EditingOnFixtures, ReverseComplementingTwiceRestoresEveryRead) {
  AceFile ace;
  Load(ace, GetParam());
  for (Contig& contig : ace) {
    ASSERT_EQ(FirstDisagreement(contig, Stage::kComplete), "") << contig.mName;
    const Contig original = contig;
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    contig.ReverseComplementContig();
    EXPECT_EQ(FirstDisagreement(contig, Stage::kComplete), "") << contig.mName;
    contig.ReverseComplementContig();
    EXPECT_EQ(FirstDisagreement(contig, Stage::kComplete), "") << contig.mName;
    EXPECT_EQ(ReadStates(contig), ReadStates(original)) << contig.mName;
    EXPECT_EQ(string(contig.begin(), contig.end()), string(original.begin(), original.end()));
    EXPECT_EQ(contig.mConsensusQuality, original.mConsensusQuality);
  }
}

TEST_P(EditingOnFixtures, SplitPiecesReadBackAndMergeIntoTheSameReads) {
  AceFile ace;
  Load(ace, GetParam());
  int splits = 0;
  for (Contig& contig : ace) {
    if (contig.size() < 3) continue;
    const Contig original = contig;
    Contig middle, right;
    {
      StreamCapture out(std::cout);
      StreamCapture err(std::cerr);
      contig.SplitContig(contig.size() / 3, 2 * contig.size() / 3, middle, right);
      EXPECT_EQ(err.Text().find(kRefused), string::npos) << err.Text();
    }
    EXPECT_EQ(contig.mName, original.mName + "L");
    ++splits;
    // The contig keeps the left piece, which may have lost every read.
    vector<Contig*> pieces;
    for (Contig* piece : {&contig, &middle, &right})
      if (!piece->mReads.empty()) pieces.push_back(piece);

    // No read lost or doubled; each keeps its bases, qualities and columns,
    // also where two reads share a name.
    std::multiset<ReadState> states;
    for (const Contig* piece : pieces) {
      EXPECT_EQ(FirstDisagreement(*piece, Stage::kComplete), "") << piece->mName;
      const int shift = piece == &contig ? 0 : piece->mMinAlignStart;
      const std::multiset<ReadState> own = ReadStates(*piece, shift);
      states.insert(own.begin(), own.end());
      if (piece != &contig) {
        EXPECT_EQ(*std::min_element(piece->mAlignStart.begin(), piece->mAlignStart.end()), 0);
      }
    }
    EXPECT_EQ(states, ReadStates(original)) << original.mName;

    AceFile back;
    EXPECT_EQ(ReadBack(pieces, back), "") << original.mName;
    ASSERT_EQ(back.size(), static_cast<int>(pieces.size()));
    for (std::size_t p = 0; p < pieces.size(); ++p)
      ExpectSamePiece(*pieces[p], back[static_cast<int>(p)]);

    // Merged back at their old columns, the pieces give the original reads.
    {
      StreamCapture out(std::cout);
      StreamCapture err(std::cerr);
      if (!right.mReads.empty()) contig.MergeContigRight(right, right.mMinAlignStart);
      if (!middle.mReads.empty()) contig.MergeContigRight(middle, middle.mMinAlignStart);
      EXPECT_EQ(err.Text().find(kRefused), string::npos) << err.Text();
    }
    EXPECT_EQ(FirstDisagreement(contig, Stage::kComplete), "") << contig.mName;
    EXPECT_EQ(ReadStates(contig), ReadStates(original)) << original.mName;
  }
  EXPECT_GT(splits, 0);
}

// Whole contigs as one piece: a consensus for copied reads, and every read
// moved by name into a new contig, span what the contig holds.
TEST_P(EditingOnFixtures, WholeContigsAreNeverRefused) {
  AceFile ace;
  Load(ace, GetParam());
  for (const Contig& contig : ace) {
    Contig copied = contig;
    Contig moved = contig;
    Contig piece;
    vector<string> names = testsupport::ReadNames(contig);
    StreamCapture out(std::cout);
    StreamCapture err(std::cerr);
    copied.CreateConsensusForCopy();
    moved.SplitContigRight(names, piece);
    EXPECT_EQ(err.Text().find(kRefused), string::npos) << err.Text();
    EXPECT_EQ(piece.mReads.size(), contig.mReads.size()) << contig.mName;
  }
}

// Reads of a real contig copied into an empty one get the consensus of the
// columns they reach: the smallest align start becomes 0 and every column up
// to the last a read reaches is voted, however far apart the reads lay in the
// contig they came from.
TEST_P(EditingOnFixtures, CopiedReadsGetTheConsensusOfTheirColumns) {
  AceFile ace;
  Load(ace, GetParam());
  for (const Contig& contig : ace) {
    if (contig.mReads.empty()) continue;
    const auto byStart = [&contig](std::size_t a, std::size_t b) {
      return contig.mAlignStart[a] < contig.mAlignStart[b];
    };
    vector<std::size_t> all(contig.mReads.size());
    for (std::size_t r = 0; r < all.size(); ++r) all[r] = r;
    const vector<vector<std::size_t>> picks = {{*std::min_element(all.begin(), all.end(), byStart),
                                                *std::max_element(all.begin(), all.end(), byStart)},
                                               all};
    for (const vector<std::size_t>& pick : picks) {
      Contig source = contig;
      Contig copied;
      copied.mName = "copy";
      StreamCapture out(std::cout);
      StreamCapture err(std::cerr);
      for (const std::size_t r : pick) source.CopyRead(copied, contig.mReads[r].mName);
      // What the copies must give, from the reads copied: starts moved so the
      // smallest is 0, and the plain vote over columns 0..last - 1.
      Contig expected = copied;
      const int smallest = *std::min_element(copied.mAlignStart.begin(), copied.mAlignStart.end());
      int last = 0;
      for (std::size_t r = 0; r < expected.mReads.size(); ++r) {
        expected.mAlignStart[r] -= smallest;
        last = std::max(last,
                        expected.mAlignStart[r] + static_cast<int>(expected.mReads[r].size()) - 1);
      }
      copied.CreateConsensusForCopy();
      const string label = contig.mName + ", " + std::to_string(pick.size()) + " reads";
      EXPECT_EQ(err.Text(), "") << label;
      EXPECT_EQ(copied.mAlignStart, expected.mAlignStart) << label;
      ASSERT_EQ(copied.size(), last) << label;
      EXPECT_EQ(copied.mNumPaddedBases, last) << label;
      ASSERT_EQ(copied.mConsensusQuality.size(), static_cast<std::size_t>(last)) << label;
      for (int p = 0; p < last; ++p) {
        const testsupport::Vote got{copied[static_cast<std::size_t>(p)],
                                    copied.mConsensusQuality[static_cast<std::size_t>(p)]};
        ASSERT_EQ(got, testsupport::PlainVote(expected, p)) << label << ", column " << p;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    RealFiles, EditingOnFixtures,
    ::testing::Values("jillion/fluSample.ace", "bioperl/acefile.ace.1", "biopython/contig1.ace",
                      "biopython/consed_sample.ace", "biopython/seq.cap.ace",
                      "bioperl/27-contig_Newbler.ace", "bioperl/assembly_with_singlets.ace",
                      "bioperl/singlet_w_CT.ace", "jillion/sample.ace",
                      "jillion/invalidAceFileWithDash.ace",
                      "bioperl/consed_project/test_project.fasta.screen.ace.1"));
