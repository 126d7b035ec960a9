import static org.junit.jupiter.api.Assertions.assertAll;
import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;

import java.io.IOException;
import java.nio.file.Path;
import java.util.List;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/** Object life, opening, batch reading, contig counts, sizes and names. */
class AceReadingTest {
    @TempDir
    Path dir;

    private long ace;

    @BeforeEach
    void createAce() {
        ace = VRXJNI.new_Ace();
    }

    @AfterEach
    void deleteAce() {
        VRXJNI.delete_Ace(ace);
    }

    /** Three contigs of 2, 0 and 1 reads; the second states 12 columns but has 10. */
    private String threeContigs() throws IOException {
        AceText text = new AceText();
        text.contig("ctgA", "ACGTACGTAC").read("a1", 'U', 1, "ACGTACGTAC").read("a2", 'C', 3, "GTAC");
        text.contig("ctgB", "AC*TACGTAC");
        text.contig("ctgC", "ACGTAC").read("c1", 'U', -1, "TTACGT");
        return TestFiles.write(dir, "three.ace",
                               text.text().replace("CO ctgB 10 0", "CO ctgB 12 0"));
    }

    @Test
    void newAceHoldsNoContigsAndDeletingHandleZeroIsHarmless() {
        assertEquals(0, VRXJNI.Ace_size(ace));
        assertEquals(0, VRXJNI.Ace_ContigNum(ace));
        assertEquals(-1, VRXJNI.Ace_ReadContigBatch(ace), "nothing to read before Ace_Open");
        VRXJNI.Ace_Close(ace);
        VRXJNI.delete_Ace(0);
    }

    @Test
    void openGivesTheAsCountsBeforeAnyBatch() throws IOException {
        String path = TestFiles.write(dir, "as.ace",
                new AceText().declare(3, 40).text() + "CO c0 4 1 1 U\nACGT\n\n");
        assertEquals(40, VRXJNI.Ace_Open(ace, path));
        assertEquals(3, VRXJNI.Ace_size(ace));
        assertEquals(3, VRXJNI.Ace_ContigNum(ace));
        for (int c = 0; c < 3; c++) {
            assertEquals(0, VRXJNI.Ace_GetNumReads(ace, c));
            assertEquals(0, VRXJNI.Ace_GetContigSize(ace, c));
            assertEquals("", VRXJNI.Ace_GetContigName(ace, c));
        }
    }

    @Test
    void batchesFillContigsWithNamesConsensusLengthsAndReadCounts() throws IOException {
        assertEquals(3, VRXJNI.Ace_Open(ace, threeContigs()));
        assertEquals(List.of(-1), AceBatches.readAll(ace), "all contigs fit in the first batch");
        assertEquals(-1, VRXJNI.Ace_ReadContigBatch(ace), "a call after the end");
        VRXJNI.Ace_Close(ace);
        // Closing keeps what was read.
        assertEquals(3, VRXJNI.Ace_size(ace));
        assertArrayEquals(new String[] {"ctgA", "ctgB", "ctgC"}, new String[] {
            VRXJNI.Ace_GetContigName(ace, 0), VRXJNI.Ace_GetContigName(ace, 1),
            VRXJNI.Ace_GetContigName(ace, 2)});
        assertArrayEquals(new int[] {10, 10, 6}, new int[] {
            VRXJNI.Ace_GetContigSize(ace, 0), VRXJNI.Ace_GetContigSize(ace, 1),
            VRXJNI.Ace_GetContigSize(ace, 2)});
        assertArrayEquals(new int[] {2, 0, 1}, new int[] {
            VRXJNI.Ace_GetNumReads(ace, 0), VRXJNI.Ace_GetNumReads(ace, 1),
            VRXJNI.Ace_GetNumReads(ace, 2)});
    }

    @Test
    void batchStopsOnceItHoldsMoreThan249Reads() throws IOException {
        int[][] layouts = {{100, 100, 100, 100, 100}, {300, 300}, {249, 1, 1}};
        List<List<Integer>> expected = List.of(List.of(300, -1), List.of(300, -1), List.of(250, -1));
        for (int k = 0; k < layouts.length; k++) {
            AceText text = new AceText();
            for (int c = 0; c < layouts[k].length; c++) {
                AceText.ContigText contig = text.contig("c" + c, "ACGTACGT");
                for (int r = 0; r < layouts[k][c]; r++) {
                    contig.read("c" + c + "r" + r, 'U', 1 + r % 4, "ACGT");
                }
            }
            long batchAce = VRXJNI.new_Ace();
            try {
                VRXJNI.Ace_Open(batchAce, TestFiles.write(dir, "batch" + k + ".ace", text.text()));
                assertEquals(expected.get(k), AceBatches.readAll(batchAce), "layout " + k);
                for (int c = 0; c < layouts[k].length; c++) {
                    assertEquals(layouts[k][c], VRXJNI.Ace_GetNumReads(batchAce, c));
                }
            } finally {
                VRXJNI.delete_Ace(batchAce);
            }
        }
    }

    @Test
    void contigIndexesOutsideTheContigsGiveNone() throws IOException {
        assertAll("before opening",
            () -> assertEquals(-1, VRXJNI.Ace_GetNumReads(ace, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetContigSize(ace, 0)),
            () -> assertNull(VRXJNI.Ace_GetContigName(ace, 0)));
        VRXJNI.Ace_Open(ace, threeContigs());
        AceBatches.readAll(ace);
        for (int c : new int[] {-1, 3, Integer.MIN_VALUE, Integer.MAX_VALUE}) {
            assertEquals(-1, VRXJNI.Ace_GetNumReads(ace, c), "reads of " + c);
            assertEquals(-1, VRXJNI.Ace_GetContigSize(ace, c), "size of " + c);
            assertNull(VRXJNI.Ace_GetContigName(ace, c), "name of " + c);
        }
    }

    @Test
    void unusablePathsLeaveTheAceUnopened() throws IOException {
        assertEquals(0, VRXJNI.Ace_Open(ace, null), "null path");
        assertEquals(-1, VRXJNI.Ace_Open(ace, dir.resolve("missing.ace").toString()));
        // A lone surrogate still converts (to modified UTF-8); no such file exists.
        assertEquals(-1, VRXJNI.Ace_Open(ace, dir + "/\uD800.ace"));
        assertEquals(0, VRXJNI.Ace_size(ace));
        assertEquals(3, VRXJNI.Ace_Open(ace, threeContigs()), "the Ace can still open a file");
        assertEquals(3, VRXJNI.Ace_size(ace));
    }

    @Test
    void aFileThatIsNotAceIsNoAssembly() throws IOException {
        String[][] files = {
            {"reads.fasta", ">read1\nACGTACGT\n>read2\nGGCC\n"},
            {"hello.txt", "hello\n"},
            {"empty.ace", ""},
        };
        for (String[] file : files) {
            assertEquals(-1, VRXJNI.Ace_Open(ace, TestFiles.write(dir, file[0], file[1])), file[0]);
            assertEquals(0, VRXJNI.Ace_size(ace), file[0]);
            assertEquals(-1, VRXJNI.Ace_ReadContigBatch(ace), file[0]);
        }
        // A real assembly of no contigs is one; and the Ace can still open a file.
        long none = VRXJNI.new_Ace();
        try {
            assertEquals(0, VRXJNI.Ace_Open(none, TestFiles.write(dir, "none.ace", "AS 0 0\n")));
            assertEquals(0, VRXJNI.Ace_size(none));
        } finally {
            VRXJNI.delete_Ace(none);
        }
        assertEquals(3, VRXJNI.Ace_Open(ace, threeContigs()));
    }

    @Test
    void anAceReadsOneFileInItsLife() throws IOException {
        String path = threeContigs();
        assertEquals(3, VRXJNI.Ace_Open(ace, path));
        AceBatches.readAll(ace);
        VRXJNI.Ace_Close(ace);
        assertEquals(-1, VRXJNI.Ace_Open(ace, path), "second open");
        assertEquals("ctgC", VRXJNI.Ace_GetContigName(ace, 2), "the first file's contigs stay");
    }

    @Test
    void gzipAndPlainFilesReadAlike() throws IOException {
        String text = new AceText().contig("z1", "ACGTA").read("r", 'U', 2, "CGTA").text();
        for (String path : new String[] {TestFiles.write(dir, "p.ace", text),
                                         TestFiles.writeGzip(dir, "z.ace.gz", text)}) {
            long one = VRXJNI.new_Ace();
            try {
                assertEquals(1, VRXJNI.Ace_Open(one, path));
                assertEquals(-1, VRXJNI.Ace_ReadContigBatch(one));
                assertEquals("z1", VRXJNI.Ace_GetContigName(one, 0));
                assertEquals(5, VRXJNI.Ace_GetContigSize(one, 0));
            } finally {
                VRXJNI.delete_Ace(one);
            }
        }
    }

    @Test
    void moreContigsThanTheAsLineStatesEndsTheReadingNotTheProcess() throws IOException {
        AceText text = new AceText().declare(1, 2);
        text.contig("first", "ACGT").read("r1", 'U', 1, "ACGT");
        text.contig("surplus", "ACGT").read("r2", 'U', 1, "ACGT");
        VRXJNI.Ace_Open(ace, TestFiles.write(dir, "surplus.ace", text.text()));
        assertEquals(-1, VRXJNI.Ace_ReadContigBatch(ace));
        assertEquals(1, VRXJNI.Ace_size(ace));
        assertEquals("first", VRXJNI.Ace_GetContigName(ace, 0));
    }

    @Test
    void bytesAboveAsciiReachJavaAsSignExtendedChars() throws IOException {
        // Contig names are raw bytes: 0xE9 becomes U+FFE9, as a char result would.
        String path = TestFiles.write(dir, "latin.ace",
                new AceText().contig("ctg\u00e9\u00ff", "ACGT").text());
        VRXJNI.Ace_Open(ace, path);
        VRXJNI.Ace_ReadContigBatch(ace);
        assertEquals("ctg\uFFE9\uFFFF", VRXJNI.Ace_GetContigName(ace, 0));
    }
}
