import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.io.IOException;
import org.junit.jupiter.api.Test;

/** Read qualities from files, and the read characters under a column (contig ctgA). */
class AceReadsTest extends HandMadeAceTest {
    /**
     * GetReadQuality on a fresh Ace holding the hand-made assembly gives
     * {@code attached}; the discrepancies show whether the values arrived.
     */
    private void assertQualitiesFrom(int attached, String path) throws IOException {
        long fresh = readHandMade(dir, "fresh.ace");
        try {
            assertEquals(attached, VRXJNI.Ace_GetReadQuality(fresh, path), path);
            VRXJNI.Ace_ComputeHQDescrepency(fresh, HandMadeAssemblies.CTG_A);
            // Reads without values get records of 0s, so the arrays work whatever the file gave.
            int[] expected = attached > 0 ? HandMadeAssemblies.CTG_A_HQ_DISCREPANCY : new int[10];
            assertArrayEquals(expected, AceArrays.fetch(fresh, VRXJNI::Ace_GetHQDescrepency, 10), path);
        } finally {
            VRXJNI.delete_Ace(fresh);
        }
    }

    @Test
    void qualityFilesAreReadPlainOrCompressedWhateverTheirName() throws IOException {
        String text = HandMadeAssemblies.qualities();
        assertQualitiesFrom(3, TestFiles.write(dir, "plain.qual", text));
        assertQualitiesFrom(3, TestFiles.write(dir, "plain.qual.gz", text));
        assertQualitiesFrom(3, TestFiles.writeGzip(dir, "packed.qual.gz", text));
        assertQualitiesFrom(3, TestFiles.writeGzip(dir, "in.gz/packed.qual", text));
        assertQualitiesFrom(3, TestFiles.writeGzip(dir, "packed.qual", text));
        assertQualitiesFrom(-1, dir.resolve("missing.qual").toString());
        assertQualitiesFrom(-1, dir.resolve("missing.qual.gz").toString());
        // A directory opens, but cannot be read: as unopenable as a missing file.
        assertQualitiesFrom(-1, dir.toString());
        assertQualitiesFrom(-1, TestFiles.write(dir, "dir.qual/inside", text).replace("/inside", ""));
        assertEquals(0, VRXJNI.Ace_GetReadQuality(ace, null));
    }

    @Test
    void aReadKeepsTheFirstQualitiesItReceives() throws IOException {
        String path = TestFiles.write(dir, "a.qual", HandMadeAssemblies.qualities());
        assertEquals(3, VRXJNI.Ace_GetReadQuality(ace, path));
        assertEquals(0, VRXJNI.Ace_GetReadQuality(ace, path));
    }

    @Test
    void readsOfALaterBatchGetQualitiesFromALaterCall() throws IOException {
        AceText text = new AceText();
        AceText.ContigText first = text.contig("c0", "ACGT");
        for (int r = 0; r < 250; r++) {
            first.read("c0r" + r, 'U', 1, "ACGT");
        }
        text.contig("c1", "ACGT").read("c1r0", 'U', 1, "ACGA");
        String qual = TestFiles.write(dir, "batches.qual", ">c0r0\n20 20 20 20\n>c1r0\n30 30 30 30\n");
        long batches = VRXJNI.new_Ace();
        try {
            VRXJNI.Ace_Open(batches, TestFiles.write(dir, "batches.ace", text.text()));
            assertEquals(250, VRXJNI.Ace_ReadContigBatch(batches));
            assertEquals(1, VRXJNI.Ace_GetReadQuality(batches, qual), "c1r0 is not read yet");
            assertEquals(-1, VRXJNI.Ace_ReadContigBatch(batches));
            assertEquals(1, VRXJNI.Ace_GetReadQuality(batches, qual), "c0r0 keeps its values");
            // c1r0's last base, of quality 30, differs from the consensus.
            VRXJNI.Ace_ComputeHQDescrepency(batches, 1);
            assertArrayEquals(new int[] {0, 0, 0, 1}, AceArrays.fetch(batches, VRXJNI::Ace_GetHQDescrepency, 4));
        } finally {
            VRXJNI.delete_Ace(batches);
        }
    }

    @Test
    void alignedCharacterDependsOnTheReadTrims() throws IOException {
        int a = HandMadeAssemblies.CTG_A;
        // Before qualities there are no trims: bases outside them.
        assertEquals('-', VRXJNI.Ace_GetAlignedCharacter(ace, a, 0, 0));
        assertEquals('%', VRXJNI.Ace_GetAlignedCharacter(ace, a, 2, 9));
        VRXJNI.Ace_GetReadQuality(ace, TestFiles.write(dir, "a.qual", HandMadeAssemblies.qualities()));
        char[][] cases = {
            // read, column, expected
            {0, 0, 'A'}, {0, 4, '*'}, {1, 2, 'G'}, {2, 8, 'T'},
            {2, 9, '%'},      // r3's masked last base lies outside its trim
            {2, 0, '.'}, {0, 8, '.'},
            {0, 10, '@'},     // column past the consensus
            {3, 0, '#'},      // no such read
        };
        for (char[] k : cases) {
            assertEquals(k[2], VRXJNI.Ace_GetAlignedCharacter(ace, a, k[0], k[1]),
                         "read " + (int) k[0] + " column " + (int) k[1]);
        }
        assertEquals('#', VRXJNI.Ace_GetAlignedCharacter(ace, -1, 0, 0));
        assertEquals('#', VRXJNI.Ace_GetAlignedCharacter(ace, 4, 0, 0));
    }

    @Test
    void alignedCharactersGiveOneCharacterPerOverlappingRead() {
        int a = HandMadeAssemblies.CTG_A;
        assertEquals("AC", VRXJNI.Ace_GetAlignedCharacters(ace, a, 5, 6, 5), "r3's first base never counts");
        assertEquals("CGC", VRXJNI.Ace_GetAlignedCharacters(ace, a, 6, 7, 6));
        assertEquals("   ", VRXJNI.Ace_GetAlignedCharacters(ace, a, 6, 7, 0), "column off all three reads");
        assertEquals("", VRXJNI.Ace_GetAlignedCharacters(ace, a, 20, 30, 20));
        assertEquals("", VRXJNI.Ace_GetAlignedCharacters(ace, a, 7, 6, 6));
        assertEquals("", VRXJNI.Ace_GetAlignedCharacters(ace, -1, 5, 6, 5));
        assertEquals("", VRXJNI.Ace_GetAlignedCharacters(ace, 4, 5, 6, 5));
    }

    @Test
    void bytesAboveAsciiGiveTheSameCharInBothQueries() throws IOException {
        long latin = VRXJNI.new_Ace();
        try {
            VRXJNI.Ace_Open(latin, TestFiles.write(dir, "latin.ace",
                    new AceText().contig("ctg", "ACGTA").read("h1", 'U', 1, "AC\u00e9TA").text()));
            VRXJNI.Ace_ReadContigBatch(latin);
            VRXJNI.Ace_GetReadQuality(latin, TestFiles.write(dir, "latin.qual", ">h1\n20 20 20 20 20\n"));
            assertEquals('\uFFE9', VRXJNI.Ace_GetAlignedCharacter(latin, 0, 0, 2));
            assertEquals("\uFFE9", VRXJNI.Ace_GetAlignedCharacters(latin, 0, 2, 3, 2));
        } finally {
            VRXJNI.delete_Ace(latin);
        }
    }
}
