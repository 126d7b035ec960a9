// ACE files written by real assemblers, streamed as they are and as gzip
// copies. The expected values were read off the files themselves.
#include <gtest/gtest.h>

#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "AceFile.h"
#include "ContigComparison.h"
#include "HandMadeContig.h"
#include "OutputCapture.h"
#include "RequireFixtures.h"
#include "ScratchFiles.h"

namespace {

// Expected first or last base segment of a contig: its start and end columns and the read it
// names; ExpectSegment compares these fields one by one. Rows with no segments fill it with {0, 0,
// ""}, which is never compared because ExpectContig skips segment checks when the count is zero.
struct Segment {
  int start;
  int end;
  const char* read;
};

// Expected values for one contig, in file order; ExpectContig checks a streamed Contig against
// every field.
struct ContigRow {
  const char* name;
  int paddedLength;
  int reads;
  int readBases;  // padded bases of all reads together
  const char* firstRead;
  const char* lastRead;
  // Sum over all reads of their align starts, so a single number catches a wrong or shifted AF
  // start. It can be negative because reads may start left of column 1 (Contig53 of acefile.ace.1
  // sums to -2901).
  long long alignStartSum;
  int complemented;  // reads flagged 'C'
  // ExpectContig reads each entry at the column named in the comment. For a 1475-column contig
  // those columns are 0, 737 and 1474.
  int quality[3];    // at columns 0, length / 2 and length - 1; -1: none
  // Expected number of base segments; zero for seq.cap.ace, whose row then carries placeholder
  // segments.
  int segments;
  Segment firstSegment;
  Segment lastSegment;
};

// Everything expected from one fixture file. The path is relative to the fixture folder, the AS
// counts are checked right after Open, and the rows after all batches are read.
struct AceFixture {
  const char* path;
  // Compared with ace.size() after Open, so Open must size the contig list from the AS line.
  int asContigs;
  // Compared with the value Open returns.
  int asReads;
  // fluSample.ace expects {275, -1}: one call returns 275 and the next returns -1. StreamAndCheck
  // then makes one extra call, which must also return -1.
  std::vector<int> batches;  // results of successive ReadContigBatch calls
  // One row per contig read. Slots past the last row must stay empty.
  std::vector<ContigRow> contigs;
};

// The ugene files have CRLF line ends, which read as LF line ends do: K26.ace
// is consed_sample.ace and BL060C3.ace is contig1.ace with one read renamed
// in the middle of Contig2, so their rows are those files' rows.
// One row per contig: name, padded length, reads, read bases, first and
// last read, align-start sum, complemented reads, qualities, segments,
// first and last segment.
// clang-format off
const std::vector<AceFixture>& Fixtures() {
  // Function-local static, built on the first call and shared by the plain and gzip streaming
  // tests.
  static const std::vector<AceFixture> fixtures = {
    {"biopython/consed_sample.ace", 1, 8, {-1}, {
      {"Contig1", 1475, 8, 4741, "K26-217c", "K26-766c", 4502, 2, {0, 89, 0}, 156, {1, 515, "K26-572c"}, {1303, 1475, "K26-822c"}},
    }},
    {"biopython/contig1.ace", 2, 16, {-1}, {
      {"Contig1", 856, 2, 1724, "BL060c3-LR5.g.ab1", "BL060c3-LR0R.b.ab1", -13, 1, {0, 90, 0}, 31, {1, 10, "BL060c3-LR0R.b.ab1"}, {823, 856, "BL060c3-LR0R.b.ab1"}},
      {"Contig2", 3296, 14, 12116, "BL060-c1-LR12.g.ab1", "BL060c2-LR0R.b.ab1", 21052, 6, {0, 90, 0}, 214, {1, 355, "BL060-c1-LR12.g.ab1"}, {3236, 3296, "BL060c2-LR0R.b.ab1"}},
    }},
    {"biopython/seq.cap.ace", 1, 6, {-1}, {
      {"Contig1", 1222, 6, 5407, "R3", "R6", 1145, 3, {61, 97, 46}, 0, {0, 0, ""}, {0, 0, ""}},
    }},
    {"bioperl/27-contig_Newbler.ace", 1, 27, {-1}, {
      {"contig00001", 203, 27, 3105, "species2703|6185", "species2066|9064", 1935, 0, {8, 64, 64}, 38, {1, 7, "species2702|8138"}, {199, 203, "species2119|1909"}},
    }},
    {"bioperl/acefile.ace.1", 53, 114, {-1}, {
      {"Contig1", 796, 1, 796, "LL2261r", "LL2261r", 1, 0, {0, 0, 0}, 1, {1, 796, "LL2261r"}, {1, 796, "LL2261r"}},
      {"Contig2", 787, 1, 787, "LL2330r", "LL2330r", 1, 0, {0, 45, 0}, 1, {1, 787, "LL2330r"}, {1, 787, "LL2330r"}},
      {"Contig3", 770, 1, 770, "pgemr", "pgemr", 1, 0, {0, 38, 16}, 1, {1, 770, "pgemr"}, {1, 770, "pgemr"}},
      {"Contig4", 637, 2, 1583, "LL2260r", "LL2260f", -108, 1, {0, 90, 35}, 79, {1, 9, "LL2260r"}, {597, 637, "LL2260r"}},
      {"Contig5", 605, 2, 1579, "LL2263r", "LL2263f", -68, 1, {22, 86, 32}, 63, {1, 81, "LL2263r"}, {573, 605, "LL2263r"}},
      {"Contig6", 1092, 2, 1546, "LL2264f", "LL2264r", 355, 1, {0, 88, 0}, 38, {1, 357, "LL2264f"}, {743, 1092, "LL2264r"}},
      {"Contig7", 796, 2, 1612, "LL2266f", "LL2266r", 439, 1, {0, 22, 0}, 49, {1, 568, "LL2266f"}, {789, 796, "LL2266f"}},
      {"Contig8", 875, 2, 1549, "LL2268f", "LL2268r", 137, 1, {0, 90, 0}, 40, {1, 264, "LL2268f"}, {657, 875, "LL2268r"}},
      {"Contig9", 1201, 2, 1578, "LL2271r", "LL2276r", 364, 0, {0, 45, 0}, 34, {1, 468, "LL2271r"}, {734, 1201, "LL2276r"}},
      {"Contig10", 1053, 2, 1510, "LL2272f", "LL2272r", 369, 1, {0, 46, 0}, 32, {1, 377, "LL2272f"}, {764, 1053, "LL2272r"}},
      {"Contig11", 735, 2, 1548, "LL2273r", "LL2273f", -9, 0, {0, 48, 18}, 105, {1, 50, "LL2273r"}, {671, 735, "LL2273r"}},
      {"Contig12", 771, 2, 1642, "LL2274f", "LL2274r", 1, 1, {0, 46, 0}, 7, {1, 652, "LL2274f"}, {680, 771, "LL2274f"}},
      {"Contig13", 319, 2, 1538, "LL2275r", "LL2275f", -343, 1, {15, 80, 32}, 1, {1, 319, "LL2275r"}, {1, 319, "LL2275r"}},
      {"Contig14", 1056, 2, 1563, "LL2277f", "LL2277r", 315, 1, {0, 88, 0}, 32, {1, 425, "LL2277f"}, {770, 1056, "LL2277r"}},
      {"Contig15", 728, 2, 1551, "LL2279r", "LL2279f", 413, 1, {0, 28, 34}, 1, {1, 728, "LL2279r"}, {1, 728, "LL2279r"}},
      {"Contig16", 440, 2, 1559, "LL2280r", "LL2280f", -230, 1, {27, 90, 56}, 50, {1, 82, "LL2280r"}, {435, 440, "LL2280f"}},
      {"Contig17", 969, 2, 1572, "LL2281f", "LL2281r", 228, 1, {0, 84, 0}, 46, {1, 317, "LL2281f"}, {781, 969, "LL2281r"}},
      {"Contig18", 491, 2, 1596, "LL2283r", "LL2283f", -302, 1, {43, 56, 0}, 1, {1, 491, "LL2283f"}, {1, 491, "LL2283f"}},
      {"Contig19", 911, 2, 1557, "LL2286f", "LL2286r", 177, 1, {0, 90, 0}, 62, {1, 283, "LL2286f"}, {712, 911, "LL2286r"}},
      {"Contig20", 547, 2, 1557, "LL2289r", "LL2289f", -137, 1, {19, 84, 32}, 7, {1, 310, "LL2289r"}, {491, 547, "LL2289r"}},
      {"Contig21", 766, 2, 1620, "LL2291r", "LL2291f", -29, 0, {0, 42, 0}, 29, {1, 65, "LL2291r"}, {438, 766, "LL2291r"}},
      {"Contig22", 1048, 2, 1606, "LL2292f", "LL2292r", 275, 1, {0, 62, 0}, 38, {1, 319, "LL2292f"}, {773, 1048, "LL2292r"}},
      {"Contig23", 1431, 2, 1588, "LL2293f", "LL2293r", 683, 1, {0, 37, 0}, 12, {1, 685, "LL2293f"}, {750, 1431, "LL2293r"}},
      {"Contig24", 1039, 2, 1543, "LL2300f", "LL2300r", 314, 1, {0, 66, 0}, 38, {1, 379, "LL2300f"}, {769, 1039, "LL2300r"}},
      {"Contig25", 1296, 2, 1589, "LL2302f", "LL2302r", 540, 1, {0, 59, 0}, 20, {1, 590, "LL2302f"}, {784, 1296, "LL2302r"}},
      {"Contig26", 816, 2, 1573, "LL2304f", "LL2304r", 68, 1, {0, 90, 0}, 80, {1, 74, "LL2304f"}, {681, 816, "LL2304r"}},
      {"Contig27", 547, 2, 1555, "LL2305r", "LL2305f", -160, 1, {46, 90, 0}, 10, {1, 262, "LL2305r"}, {546, 547, "LL2305f"}},
      {"Contig28", 692, 2, 1586, "LL2308r", "LL2308f", -57, 1, {0, 90, 32}, 131, {1, 12, "LL2308f"}, {692, 692, "LL2308f"}},
      {"Contig29", 904, 2, 1549, "LL2309f", "LL2309r", 169, 1, {0, 90, 0}, 54, {1, 176, "LL2309f"}, {697, 904, "LL2309r"}},
      {"Contig30", 1421, 2, 1550, "LL2311f", "LL2311r", 684, 1, {0, 54, 0}, 24, {1, 685, "LL2311f"}, {765, 1421, "LL2311r"}},
      {"Contig31", 788, 2, 1545, "LL2314f", "LL2314r", 63, 1, {0, 71, 0}, 46, {1, 235, "LL2314f"}, {752, 788, "LL2314r"}},
      {"Contig32", 1387, 2, 1561, "LL2319f", "LL2319r", 646, 1, {0, 44, 0}, 16, {1, 654, "LL2319f"}, {764, 1387, "LL2319r"}},
      {"Contig33", 558, 2, 1587, "LL2321r", "LL2321f", -175, 1, {42, 86, 56}, 92, {1, 33, "LL2321r"}, {553, 558, "LL2321f"}},
      {"Contig34", 956, 2, 1569, "LL2322f", "LL2322r", 214, 1, {0, 78, 0}, 50, {1, 280, "LL2322f"}, {662, 956, "LL2322r"}},
      {"Contig35", 645, 2, 1583, "LL2323r", "LL2323f", -95, 1, {0, 83, 32}, 99, {1, 14, "LL2323r"}, {631, 645, "LL2323r"}},
      {"Contig36", 742, 2, 1552, "LL2325r", "LL2325f", 36, 1, {32, 80, 34}, 113, {1, 38, "LL2325r"}, {731, 742, "LL2325r"}},
      {"Contig37", 1093, 2, 1579, "LL2326f", "LL2326r", 331, 1, {0, 74, 0}, 34, {1, 354, "LL2326f"}, {640, 1093, "LL2326r"}},
      {"Contig38", 894, 2, 1587, "LL2327f", "LL2327r", 145, 1, {0, 81, 0}, 66, {1, 194, "LL2327f"}, {685, 894, "LL2327r"}},
      {"Contig39", 566, 2, 1539, "LL2329r", "LL2329f", -140, 1, {0, 90, 46}, 76, {1, 37, "LL2329r"}, {565, 566, "LL2329f"}},
      {"Contig40", 338, 2, 1581, "LL2331r", "LL2331f", -368, 1, {20, 90, 35}, 1, {1, 338, "LL2331r"}, {1, 338, "LL2331r"}},
      {"Contig41", 830, 2, 1555, "LL2336r", "LL2336f", 23, 0, {0, 53, 0}, 64, {1, 92, "LL2336r"}, {572, 830, "LL2336f"}},
      {"Contig42", 1294, 2, 1575, "LL2337f", "LL2337r", 553, 1, {0, 58, 0}, 18, {1, 582, "LL2337f"}, {662, 1294, "LL2337r"}},
      {"Contig43", 512, 2, 1576, "LL2340r", "LL2340f", -233, 1, {0, 88, 56}, 76, {1, 15, "LL2340r"}, {507, 512, "LL2340f"}},
      {"Contig44", 1230, 2, 1607, "LL2343f", "LL2343r", 478, 1, {0, 40, 0}, 30, {1, 477, "LL2343f"}, {786, 1230, "LL2343r"}},
      {"Contig45", 867, 2, 1570, "LL2345f", "LL2345r", 122, 1, {0, 90, 0}, 66, {1, 169, "LL2345f"}, {733, 867, "LL2345r"}},
      {"Contig46", 1226, 2, 1594, "LL2347f", "LL2347r", 473, 1, {0, 50, 0}, 44, {1, 474, "LL2347f"}, {764, 1226, "LL2347r"}},
      {"Contig47", 757, 2, 1600, "LL2349f", "LL2349r", -1, 1, {0, 90, 0}, 91, {1, 17, "LL2349r"}, {749, 757, "LL2349r"}},
      {"Contig48", 549, 2, 1599, "LL2350r", "LL2350f", -189, 1, {29, 79, 42}, 72, {1, 52, "LL2350r"}, {548, 549, "LL2350f"}},
      {"Contig49", 516, 2, 1617, "LL2351r", "LL2351f", -137, 1, {22, 90, 56}, 56, {1, 154, "LL2351r"}, {508, 516, "LL2351f"}},
      {"Contig50", 984, 3, 2365, "LL2342r", "LL2342f", 354, 1, {0, 90, 9}, 112, {1, 207, "LL2342r"}, {979, 984, "LL2317r"}},
      {"Contig51", 797, 4, 3167, "LL2269r", "LL2320r", 5, 0, {0, 61, 0}, 178, {1, 1, "LL2312r"}, {793, 797, "LL2335r"}},
      {"Contig52", 657, 5, 3985, "LL2297f", "LL2259r", 50, 2, {0, 75, 0}, 44, {1, 150, "LL2296r"}, {469, 657, "LL2297r"}},
      {"Contig53", 615, 7, 5549, "LL2257r", "LL2316r", -2901, 0, {56, 50, 18}, 124, {1, 1, "LL2316r"}, {611, 615, "LL2316r"}},
    }},
    {"bioperl/assembly_with_singlets.ace", 36, 39, {-1}, {
      {"Contig1|", 131, 1, 131, "5765593", "5765593", 1, 0, {15, 15, 15}, 1, {1, 131, "5765593"}, {1, 131, "5765593"}},
      {"Contig2", 139, 1, 139, "5740343", "5740343", 1, 0, {0, 15, 15}, 1, {1, 139, "5740343"}, {1, 139, "5740343"}},
      {"Contig3", 118, 1, 118, "5685889", "5685889", 1, 0, {0, 15, 15}, 1, {1, 118, "5685889"}, {1, 118, "5685889"}},
      {"Contig4", 81, 1, 81, "5695780", "5695780", 1, 0, {15, 15, 15}, 1, {1, 81, "5695780"}, {1, 81, "5695780"}},
      {"Contig5", 86, 1, 86, "5659765", "5659765", 1, 0, {15, 15, 15}, 1, {1, 86, "5659765"}, {1, 86, "5659765"}},
      {"Contig6", 83, 1, 83, "5772270", "5772270", 1, 0, {0, 15, 15}, 1, {1, 83, "5772270"}, {1, 83, "5772270"}},
      {"Contig7", 82, 1, 82, "5717803", "5717803", 1, 0, {0, 15, 15}, 1, {1, 82, "5717803"}, {1, 82, "5717803"}},
      {"Contig8", 139, 1, 139, "5671215", "5671215", 1, 0, {0, 15, 15}, 1, {1, 139, "5671215"}, {1, 139, "5671215"}},
      {"Contig9", 81, 1, 81, "5726177", "5726177", 1, 0, {15, 15, 15}, 1, {1, 81, "5726177"}, {1, 81, "5726177"}},
      {"Contig10", 83, 1, 83, "5741972", "5741972", 1, 0, {15, 15, 15}, 1, {1, 83, "5741972"}, {1, 83, "5741972"}},
      {"Contig11", 177, 1, 177, "5695538", "5695538", 1, 0, {15, 15, 15}, 1, {1, 177, "5695538"}, {1, 177, "5695538"}},
      {"Contig12", 121, 1, 121, "5732765", "5732765", 1, 0, {0, 15, 0}, 1, {1, 121, "5732765"}, {1, 121, "5732765"}},
      {"Contig13", 119, 1, 119, "5685756", "5685756", 1, 0, {0, 15, 15}, 1, {1, 119, "5685756"}, {1, 119, "5685756"}},
      {"Contig14", 178, 1, 178, "5693041", "5693041", 1, 0, {15, 15, 15}, 1, {1, 178, "5693041"}, {1, 178, "5693041"}},
      {"Contig15", 115, 1, 115, "5651991", "5651991", 1, 0, {15, 15, 15}, 1, {1, 115, "5651991"}, {1, 115, "5651991"}},
      {"Contig16", 83, 1, 83, "5756120", "5756120", 1, 0, {15, 15, 15}, 1, {1, 83, "5756120"}, {1, 83, "5756120"}},
      {"Contig17", 120, 1, 120, "5766191", "5766191", 1, 0, {0, 15, 15}, 1, {1, 120, "5766191"}, {1, 120, "5766191"}},
      {"Contig18", 81, 1, 81, "5701563", "5701563", 1, 0, {15, 15, 0}, 1, {1, 81, "5701563"}, {1, 81, "5701563"}},
      {"Contig19", 85, 1, 85, "5710086", "5710086", 1, 0, {15, 15, 15}, 1, {1, 85, "5710086"}, {1, 85, "5710086"}},
      {"Contig20", 175, 1, 175, "5692289", "5692289", 1, 0, {15, 15, 15}, 1, {1, 175, "5692289"}, {1, 175, "5692289"}},
      {"Contig21", 122, 1, 122, "5731835", "5731835", 1, 0, {0, 0, 15}, 1, {1, 122, "5731835"}, {1, 122, "5731835"}},
      {"Contig22", 79, 1, 79, "5734795", "5734795", 1, 0, {15, 15, 15}, 1, {1, 79, "5734795"}, {1, 79, "5734795"}},
      {"Contig23", 72, 1, 72, "5769497", "5769497", 1, 0, {0, 15, 15}, 1, {1, 72, "5769497"}, {1, 72, "5769497"}},
      {"Contig24", 71, 1, 71, "5685312", "5685312", 1, 0, {15, 15, 15}, 1, {1, 71, "5685312"}, {1, 71, "5685312"}},
      {"Contig25", 79, 1, 79, "5654419", "5654419", 1, 0, {0, 15, 15}, 1, {1, 79, "5654419"}, {1, 79, "5654419"}},
      {"Contig26", 85, 1, 85, "5722605", "5722605", 1, 0, {0, 15, 15}, 1, {1, 85, "5722605"}, {1, 85, "5722605"}},
      {"Contig27", 83, 1, 83, "5667144", "5667144", 1, 0, {0, 15, 15}, 1, {1, 83, "5667144"}, {1, 83, "5667144"}},
      {"Contig28", 103, 1, 103, "5754151", "5754151", 1, 0, {0, 15, 15}, 1, {1, 103, "5754151"}, {1, 103, "5754151"}},
      {"Contig29", 79, 1, 79, "5764329", "5764329", 1, 0, {0, 15, 15}, 1, {1, 79, "5764329"}, {1, 79, "5764329"}},
      {"Contig30", 112, 1, 112, "5725479", "5725479", 1, 0, {0, 15, 15}, 1, {1, 112, "5725479"}, {1, 112, "5725479"}},
      {"Contig31", 78, 1, 78, "5762369", "5762369", 1, 0, {15, 15, 15}, 1, {1, 78, "5762369"}, {1, 78, "5762369"}},
      {"Contig32", 82, 1, 82, "5679898", "5679898", 1, 0, {15, 15, 0}, 1, {1, 82, "5679898"}, {1, 82, "5679898"}},
      {"Contig33", 62, 1, 62, "5697733", "5697733", 1, 0, {15, 15, 15}, 1, {1, 62, "5697733"}, {1, 62, "5697733"}},
      {"Contig34", 98, 2, 195, "5704073", "5762101", 3, 0, {0, 25, 15}, 54, {1, 3, "5762101"}, {98, 98, "5704073"}},
      {"Contig35", 108, 2, 216, "5748846", "5729853", 2, 0, {15, 25, 15}, 62, {1, 6, "5748846"}, {108, 108, "5729853"}},
      {"Contig36", 111, 2, 220, "5648323", "5703145", 2, 0, {15, 25, 15}, 63, {1, 1, "5648323"}, {105, 111, "5648323"}},
    }},
    {"bioperl/singlet_w_CT.ace", 1, 1, {-1}, {
      {"Contig14", 934, 1, 934, "rt21f229.x.scf", "rt21f229.x.scf", 1, 0, {0, 68, 0}, 1, {1, 934, "rt21f229.x.scf"}, {1, 934, "rt21f229.x.scf"}},
    }},
    {"bioperl/consed_project/test_project.fasta.screen.ace.1", 1, 2, {-1}, {
      {"Contig1", 708, 2, 1497, "ML4924F", "ML4924R", -4, 1, {0, 90, 0}, 51, {1, 9, "ML4924R"}, {671, 708, "ML4924R"}},
    }},
    {"bioperl/consed_project/test_project.fasta.screen.ace.2", 1, 2, {-1}, {
      {"Contig12", 708, 2, 1497, "ML4924F", "ML4924R", -4, 1, {0, 90, 0}, 51, {1, 9, "ML4924R"}, {671, 708, "ML4924R"}},
    }},
    {"jillion/fluSample.ace", 8, 543, {275, -1}, {
      {"22934-PB2", 2378, 75, 23243, "22934-PB2", "FCPRO0N01EZ02Y", 41941, 28, {30, 30, 30}, 1, {1, 2378, "22934-PB2"}, {1, 2378, "22934-PB2"}},
      {"22934-PB1", 2331, 44, 14441, "22934-PB1", "FCPRO0N01EYACJ", 50538, 11, {30, 30, 30}, 1, {1, 2331, "22934-PB1"}, {1, 2331, "22934-PB1"}},
      {"22934-PA", 2206, 19, 7637, "22934-PA", "FCPRO0N01DZI11.1-224", 9141, 8, {30, 30, 30}, 1, {1, 2206, "22934-PA"}, {1, 2206, "22934-PA"}},
      {"22934-HA", 1752, 95, 28043, "22934-HA", "FCPRO0N01ADPXO.158-3", 82819, 42, {30, 30, 30}, 1, {1, 1752, "22934-HA"}, {1, 1752, "22934-HA"}},
      {"22934-NP", 1564, 42, 12820, "22934-NP", "FCPRO0N01B9HEL.245-30", 36549, 18, {30, 0, 30}, 1, {1, 1564, "22934-NP"}, {1, 1564, "22934-NP"}},
      {"22934-NA", 1446, 98, 28331, "22934-NA", "FCPRO0N01ADGZE", 62032, 52, {30, 30, 30}, 1, {1, 1446, "22934-NA"}, {1, 1446, "22934-NA"}},
      {"22934-MP", 1080, 88, 26639, "22934-MP", "FCPRO0N01A974J.232-2", 52195, 55, {30, 30, 30}, 1, {1, 1080, "22934-MP"}, {1, 1080, "22934-MP"}},
      {"22934-NS", 933, 82, 23416, "22934-NS", "FCPRO0N01A00GT", 24841, 36, {30, 30, 30}, 1, {1, 933, "22934-NS"}, {1, 933, "22934-NS"}},
    }},
    {"jillion/sample.ace", 1, 8, {-1}, {
      {"Contig1", 1475, 8, 4741, "K26-217c", "K26-766c", 4502, 2, {0, 89, 0}, 156, {1, 515, "K26-572c"}, {1303, 1475, "K26-822c"}},
    }},
    {"jillion/invalidAceFileWithDash.ace", 1, 8, {-1}, {
      {"Contig1", 1475, 8, 4741, "K26-217c", "K26-766c", 4502, 2, {0, 89, 0}, 156, {1, 515, "K26-572c"}, {1303, 1475, "K26-822c"}},
    }},
    {"ugene/BL060C3.ace", 2, 16, {-1}, {
      {"Contig1", 856, 2, 1724, "BL060c3-LR5.g.ab1", "BL060c3-LR0R.b.ab1", -13, 1, {0, 90, 0}, 31, {1, 10, "BL060c3-LR0R.b.ab1"}, {823, 856, "BL060c3-LR0R.b.ab1"}},
      {"Contig2", 3296, 14, 12116, "BL060-c1-LR12.g.ab1", "BL060c2-LR0R.b.ab1", 21052, 6, {0, 90, 0}, 214, {1, 355, "BL060-c1-LR12.g.ab1"}, {3236, 3296, "BL060c2-LR0R.b.ab1"}},
    }},
    {"ugene/K26.ace", 1, 8, {-1}, {
      {"Contig1", 1475, 8, 4741, "K26-217c", "K26-766c", 4502, 2, {0, 89, 0}, 156, {1, 515, "K26-572c"}, {1303, 1475, "K26-822c"}},
    }},
  };
  // clang-format on
  return fixtures;
}

// The where string labels each failure with the file and contig index, because a single test loops
// over every fixture.
void ExpectSegment(const BaseSegment& actual, const Segment& expected, const std::string& where) {
  EXPECT_EQ(actual.mStart, expected.start) << where;
  EXPECT_EQ(actual.mEnd, expected.end) << where;
  EXPECT_EQ(actual.mReadName, expected.read) << where;
}

// Checks a contig in two stages. ASSERTs on the sizes of the parallel per-read vectors come first,
// so the loop below never indexes past their end; an ASSERT failure returns from this helper only.
void ExpectContig(const Contig& c, const ContigRow& row, const std::string& where) {
  EXPECT_EQ(c.mName, row.name) << where;
  // The contig's own size is its padded consensus length.
  EXPECT_EQ(c.size(), row.paddedLength) << where;
  ASSERT_EQ(static_cast<int>(c.mReads.size()), row.reads) << where;
  // mAlignStart and mComplement hold one entry per read, at the same index as mReads.
  ASSERT_EQ(c.mAlignStart.size(), c.mReads.size()) << where;
  ASSERT_EQ(c.mComplement.size(), c.mReads.size()) << where;
  // The sums are long long, so read bases and align starts of large contigs add up without
  // overflow.
  long long bases = 0, starts = 0;
  int complemented = 0;
  for (std::size_t r = 0; r < c.mReads.size(); ++r) {
    // Read size counts padded bases, matching the readBases column of the table.
    bases += c.mReads[r].size();
    starts += c.mAlignStart[r];
    // The complement flag is kept as the raw letter, so anything other than U or C shows up here.
    EXPECT_TRUE(c.mComplement[r] == 'U' || c.mComplement[r] == 'C') << where;
    complemented += c.mComplement[r] == 'C';
  }
  EXPECT_EQ(bases, row.readBases) << where;
  EXPECT_EQ(starts, row.alignStartSum) << where;
  EXPECT_EQ(complemented, row.complemented) << where;
  // The first and last read names are only checked when the contig has reads, because front() and
  // back() need a non-empty vector.
  if (row.reads > 0) {
    EXPECT_EQ(c.mReads.front().mName, row.firstRead) << where;
    EXPECT_EQ(c.mReads.back().mName, row.lastRead) << where;
  }
  // Probes three columns rather than the whole quality string. For paddedLength 1 all three are
  // column 0.
  const int columns[3] = {0, row.paddedLength / 2, row.paddedLength - 1};
  for (int k = 0; k < 3; ++k) {
    // A -1 entry means the quality vector must end at or before that column, so no value exists
    // there.
    if (row.quality[k] < 0) {
      EXPECT_LE(static_cast<int>(c.mConsensusQuality.size()), columns[k]) << where;
    } else {
      // ASSERT, not EXPECT, because the next line indexes the quality vector at this column.
      ASSERT_LT(columns[k], static_cast<int>(c.mConsensusQuality.size())) << where;
      EXPECT_EQ(c.mConsensusQuality[columns[k]], row.quality[k])
          << where << " column " << columns[k];
    }
  }
  // The count is asserted so the front and back checks below compare the intended segments.
  ASSERT_EQ(static_cast<int>(c.mBaseSegments.size()), row.segments) << where;
  if (row.segments > 0) {
    ExpectSegment(c.mBaseSegments.front(), row.firstSegment, where);
    ExpectSegment(c.mBaseSegments.back(), row.lastSegment, where);
  }
}

// Streams one file the way a caller would: Open, the expected ReadContigBatch calls, one more
// call, then Close. Only after that are the stored contigs compared with the table, so the contigs
// must outlive Close.
void StreamAndCheck(const std::string& path, const AceFixture& f) {
  AceFile ace;
  // Warnings on stderr are captured so they do not fail or clutter the run; the captured text is
  // fetched and discarded below.
  testsupport::CaptureStderr();  // damaged files warn; allowed
  // ASSERT, because if Open fails the batch calls and the contig checks have nothing to read.
  ASSERT_EQ(ace.Open(path), f.asReads) << path;
  EXPECT_EQ(ace.size(), f.asContigs) << path;
  for (std::size_t call = 0; call < f.batches.size(); ++call) {
    EXPECT_EQ(ace.ReadContigBatch(), f.batches[call]) << path << " call " << call;
  }
  // A call past the last batch must keep returning -1 rather than read again.
  EXPECT_EQ(ace.ReadContigBatch(), -1) << path;
  ace.Close();
  // Ends the capture begun above; the captured text is not checked.
  testsupport::GetCapturedStderr();
  // mNextContig counts the contigs read so far, so it must equal the number of table rows.
  ASSERT_EQ(ace.mNextContig, static_cast<int>(f.contigs.size())) << path;
  for (std::size_t i = 0; i < f.contigs.size(); ++i) {
    ExpectContig(ace[i], f.contigs[i], path + " contig " + std::to_string(i));
  }
  // This loop runs only when a file announces more contigs than its table lists. Those unread
  // slots must stay at size 0.
  for (int i = static_cast<int>(f.contigs.size()); i < ace.size(); ++i) {
    EXPECT_EQ(ace[i].size(), 0) << path << " unread slot " << i;
  }
}

// Returns early when SkipWithoutFixtures reports that the fixture folder is absent.
TEST(RealAceFiles, StreamPlain) {
  if (testsupport::SkipWithoutFixtures()) return;
  for (const AceFixture& f : Fixtures()) StreamAndCheck(testsupport::Fixture(f.path), f);
}

// Each fixture is also streamed from a gzip copy and must give exactly the same results as the
// plain file.
TEST(RealAceFiles, StreamGzipCopies) {
  if (testsupport::SkipWithoutFixtures()) return;
  for (const AceFixture& f : Fixtures()) {
    const std::string content = testsupport::ReadFile(testsupport::Fixture(f.path));
    // Empty content means the fixture could not be read, and compressing it would make the
    // comparison meaningless.
    ASSERT_FALSE(content.empty()) << f.path;
    // Slashes become underscores, so the copy gets a flat scratch name: "biopython/contig1.ace"
    // becomes "biopython_contig1.ace.gz".
    std::string name = f.path;
    for (char& ch : name) {
      if (ch == '/') ch = '_';
    }
    StreamAndCheck(testsupport::WriteGzipFile(name + ".gz", content), f);
  }
}

// Checks what is derived from the DS line of singlet_w_CT.ace: the read's description text, its
// template name, its direction and the contig's template-to-read index.
TEST(RealAceFiles, TemplateOfTheDSLine) {
  if (testsupport::SkipWithoutFixtures()) return;
  AceFile ace;
  ace.Open(testsupport::Fixture("bioperl/singlet_w_CT.ace"));
  // The file holds a single contig, so one batch call reads it all and returns -1.
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  const Contig& c = ace[0];
  // rfind with position 0 tests whether the description starts with the given text.
  EXPECT_EQ(c.mReads[0].mDescription.rfind("CHROMAT_FILE: rt21f229.x.scf", 0), 0u);
  EXPECT_EQ(ace[0].mReadTemplate["rt21f229.x.scf"], "rt21f229");
  EXPECT_EQ(ace[0].mReadDirection[0], 0);
  // Exactly one entry for the template, matching the single read.
  EXPECT_EQ(c.mTemplateReads.count("rt21f229"), 1u);
}

// Without DS lines the reads keep empty descriptions, and the two reads of Contig34 stay separate
// entries.
TEST(RealAceFiles, ReadsWithoutDSLinesStaySeparate) {
  if (testsupport::SkipWithoutFixtures()) return;
  // assembly_with_singlets.ace has no DS lines: Contig34 holds two reads.
  AceFile ace;
  ace.Open(testsupport::Fixture("bioperl/assembly_with_singlets.ace"));
  ace.ReadContigBatch();
  // Index 33 is Contig34, since slots count from 0.
  const Contig& c = ace[33];
  ASSERT_EQ(c.mReads.size(), 2u);
  EXPECT_EQ(c.mReads[0].mName, "5704073");
  EXPECT_EQ(c.mReads[1].mName, "5762101");
  EXPECT_TRUE(c.mReads[0].mDescription.empty());
  // One QA line is kept per read, here two.
  EXPECT_EQ(c.mQALines.size(), 2u);
}

// Checks every read of one contig in order, including a read with no DS line and two reads that
// share a name.
TEST(RealAceFiles, EveryReadOfAContigWithAReadLackingItsDSLine) {
  if (testsupport::SkipWithoutFixtures()) return;
  // Contig2 of contig1.ace; its twelfth read has no DS line, and two reads
  // share a name.
  const struct {
    const char* name;
    // Each length is checked against the read's size, which counts padded bases.
    int length;  // the RD count, which matches the bases given
    int start;
    char complement;
    // Whether the description should start with CHROMAT_FILE followed by the read's own name.
    bool described;
  } reads[] = {
      {"BL060-c1-LR12.g.ab1", 862, 1, 'U', true},    {"BL060-c1-LR11.g.ab1", 880, 300, 'U', true},
      {"BL060-c1-LR9.g.ab1", 864, 924, 'U', true},   {"BL060-c1-LR17R.b.ab1", 863, 1183, 'C', true},
      {"BL060-LR8.5.g.ab1", 877, 1249, 'U', true},   {"BL060-LR3R.b.ab1", 874, 1568, 'C', true},
      {"BL060-c1-LR3R.b.ab1", 864, 1586, 'C', true}, {"BL060-LR3R.b.ab1", 857, 1601, 'C', true},
      {"BL060-c1-LR7.g.ab1", 878, 1685, 'U', true},  {"BL060-LR7.g.ab1", 880, 1698, 'U', true},
      {"BL060c5-LR5.g.ab1", 871, 2185, 'U', true},   {"BL060c2-LR5.g.ab1", 839, 2186, 'U', false},
      {"BL060c5-LR0R.b.ab1", 855, 2441, 'C', true},  {"BL060c2-LR0R.b.ab1", 852, 2445, 'C', true},
  };
  AceFile ace;
  ace.Open(testsupport::Fixture("biopython/contig1.ace"));
  EXPECT_EQ(ace.ReadContigBatch(), -1);
  // Slot 1 is Contig2.
  const Contig& c = ace[1];
  // ASSERTs on all three parallel sizes come before the loop indexes them by r.
  ASSERT_EQ(c.mReads.size(), std::size(reads));
  ASSERT_EQ(c.mAlignStart.size(), std::size(reads));
  ASSERT_EQ(c.mComplement.size(), std::size(reads));
  for (std::size_t r = 0; r < std::size(reads); ++r) {
    EXPECT_EQ(c.mReads[r].mName, reads[r].name) << r;
    // The cast to int compares a size with the int length column.
    EXPECT_EQ(static_cast<int>(c.mReads[r].size()), reads[r].length) << r;
    EXPECT_EQ(c.mAlignStart[r], reads[r].start) << r;
    EXPECT_EQ(c.mComplement[r], reads[r].complement) << r;
    // For the twelfth read (index 11) the description must not start with its CHROMAT_FILE text.
    // Both reads named BL060-LR3R.b.ab1 must still carry one.
    EXPECT_EQ(c.mReads[r].mDescription.rfind(std::string("CHROMAT_FILE: ") + reads[r].name, 0) == 0,
              reads[r].described)
        << r;
  }
  // One QA line is kept per read even where a DS line is missing.
  EXPECT_EQ(c.mQALines.size(), std::size(reads));
  // The twelfth read's QA line is kept exactly as written.
  EXPECT_EQ(c.mQALines[11], "QA 11 757 10 835");
}

// A CR right before LF belongs to the line end: the CRLF files read on both
// roads exactly as copies of them with LF line ends do.
TEST(RealAceFiles, CrlfFilesReadAsTheirLineFeedCopies) {
  // Each CRLF fixture is loaded both by streaming and by a whole-file Read, and each result is
  // compared with an LF-only copy read the same way.
  if (testsupport::SkipWithoutFixtures()) return;
  for (const char* file : {"ugene/BL060C3.ace", "ugene/K26.ace"}) {
    SCOPED_TRACE(file);
    const std::string crlfPath = testsupport::Fixture(file);
    std::string text = testsupport::ReadFile(crlfPath);
    // Asserts that the fixture really has CRLF line ends, so the comparison tests something.
    ASSERT_NE(text.find("\r\n"), std::string::npos);
    // Erases the CR of each CRLF pair, one at a time, until none is left; a CR not followed by LF
    // is untouched.
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    const std::string lfPath = testsupport::WriteFile("lf-copy.ace", text);

    // The streamed pair goes through LoadAce and the whole pair through Read, so both reading
    // paths are covered.
    AceFile streamedCrlf, streamedLf, wholeCrlf, wholeLf;
    testsupport::LoadAce(streamedCrlf, crlfPath);
    testsupport::LoadAce(streamedLf, lfPath);
    // Read writes to stdout and stderr. Both are captured until the end of this loop pass.
    testsupport::StreamCapture out(std::cout);
    testsupport::StreamCapture err(std::cerr);
    wholeCrlf.Read(crlfPath);
    wholeLf.Read(lfPath);
    // The CRLF file must also pass Read's consistency check, not only match its LF copy.
    EXPECT_TRUE(wholeCrlf.mConsistent);
    ASSERT_EQ(streamedCrlf.size(), streamedLf.size());
    ASSERT_EQ(wholeCrlf.size(), wholeLf.size());
    for (int c = 0; c < streamedLf.size(); ++c) {
      // FirstDifference returns an empty string when two contigs match, and otherwise a
      // description shown in the failure.
      EXPECT_EQ(testsupport::FirstDifference(streamedCrlf[c], streamedLf[c]), "") << c;
      EXPECT_EQ(testsupport::FirstDifference(wholeCrlf[c], wholeLf[c]), "") << c;
    }
  }
}

// consed_sample.ace pairs its 8 AF lines with its 8 RD records. With its
// last AF line removed, K26-766c is unplaced; with its first two swapped,
// K26-217c and K26-526t would trade columns. Both readers say so and mark
// the read no success, and pair the lines by position as before.
TEST(RealAceFiles, ConsedSampleWithAFLinesThatDoNotPairUp) {
  // This test runs without SkipWithoutFixtures; instead an empty read of the fixture means the
  // folder is absent, and the test is skipped.
  const std::string text =
      testsupport::ReadFile(testsupport::Fixture("biopython/consed_sample.ace"));
  if (text.empty()) GTEST_SKIP() << "the fixture folder is absent: " << testsupport::Fixture("");
  // These AF lines end in a bare LF, so the fixture must use LF line ends. The ASSERTs below
  // confirm that the lines are present before the text is edited.
  const std::string first = "AF K26-217c U 498\n", second = "AF K26-526t U 510\n",
                    last = "AF K26-766c C 408\n";
  ASSERT_NE(text.find(first + second), std::string::npos);
  ASSERT_NE(text.find(last), std::string::npos);
  std::string lastRemoved = text, swapped = text;
  // Removes only the last AF line, leaving 7 AF lines for 8 RD records.
  lastRemoved.erase(lastRemoved.find(last), last.size());
  // Exchanges the first two AF lines. The RD records are untouched, so position 1 now pairs an AF
  // line for K26-526t with the RD record for K26-217c.
  swapped.replace(swapped.find(first + second), first.size() + second.size(), second + first);

  // Shared start of the message both readers print for a contig whose AF and RD reads do not pair
  // up.
  const std::string prefix = "INCONSISTENT CONTIG READS: Contig1 at read ";
  // Per case: the expected stderr text (empty when consistent), the count of align starts and the
  // first start. With the swap, position 1 takes the start of K26-526t, 510, and positions 1 and 2
  // disagree. With the removal, only 7 starts remain and read 8 is reported.
  const struct {
    const char* what;
    std::string text;
    std::string message;
    std::size_t starts;
    int firstStart;
  } cases[] = {
      {"as written", text, "", 8, 498},
      {"last AF line removed", lastRemoved,
       prefix + "8: no AF line, RD record names K26-766c; 1 of 8 positions disagree.\n", 7, 498},
      {"first two AF lines swapped", swapped,
       prefix + "1: AF line names K26-526t, RD record names K26-217c; 2 of 8 positions "
                "disagree.\n",
       8, 510},
  };
  // Each case runs on a plain and a gzip copy, and both readers must give the same messages and
  // results.
  for (const auto& c : cases) {
    for (const bool gzip : {false, true}) {
      const std::string where = std::string(c.what) + (gzip ? " gzip" : "");
      // The same scratch name is written again on each pass.
      const std::string path = gzip ? testsupport::WriteGzipFile("consed.ace.gz", c.text)
                                    : testsupport::WriteFile("consed.ace", c.text);
      AceFile streamed, whole;
      {
        // The capture is scoped, so only the streaming reader's messages are compared here, before
        // Read writes its own.
        testsupport::StreamCapture errors(std::cerr);
        testsupport::LoadAce(streamed, path);
        // The streaming reader must print exactly the expected message, once, and nothing else.
        EXPECT_EQ(errors.Text(), c.message) << where;
      }
      {
        // Read also writes to stdout, which is captured but not checked.
        testsupport::StreamCapture output(std::cout);
        testsupport::StreamCapture errors(std::cerr);
        whole.Read(path);
        EXPECT_EQ(errors.Text(), c.message) << where;
      }
      for (const AceFile* ace : {&streamed, &whole}) {
        // mConsistent must be true exactly when no message was expected.
        EXPECT_EQ(ace->mConsistent, c.message.empty()) << where;
        ASSERT_EQ(ace->size(), 1) << where;
        const Contig& contig = (*ace)[0];
        // All 8 RD records are kept even when an AF line is missing.
        EXPECT_EQ(contig.mReads.size(), 8u) << where;
        // Reads keep the order of the RD records, so the first read stays K26-217c even when the
        // AF lines are swapped.
        EXPECT_EQ(contig.mReads[0].mName, "K26-217c") << where;
        // ASSERT, since the next line reads the first align start.
        ASSERT_EQ(contig.mAlignStart.size(), c.starts) << where;
        EXPECT_EQ(contig.mAlignStart[0], c.firstStart) << where;
      }
    }
  }
}

}  // namespace
