import static org.junit.jupiter.api.Assertions.assertEquals;

import java.io.IOException;
import java.nio.file.Path;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/** Read qualities from files, and the read characters under a column (contig ctgA). */
class AceReadsTest {
    @TempDir
    Path dir;

    private long ace;

    @BeforeEach
    void readAssembly() throws IOException {
        ace = VRXJNI.new_Ace();
        VRXJNI.Ace_Open(ace, TestFiles.write(dir, "arrays.ace", HandMadeAssemblies.arrays()));
        VRXJNI.Ace_ReadContigBatch(ace);
    }

    @AfterEach
    void deleteAce() {
        VRXJNI.delete_Ace(ace);
    }

    /** GetReadQuality on a fresh Ace holding the hand-made assembly. */
    private int qualitiesFrom(String path) throws IOException {
        long fresh = VRXJNI.new_Ace();
        try {
            VRXJNI.Ace_Open(fresh, TestFiles.write(dir, "fresh.ace", HandMadeAssemblies.arrays()));
            VRXJNI.Ace_ReadContigBatch(fresh);
            int attached = VRXJNI.Ace_GetReadQuality(fresh, path);
            VRXJNI.Ace_ComputeHQDescrepency(fresh, HandMadeAssemblies.CTG_A);
            // The arrays work whatever the file gave.
            assertEquals(0, VRXJNI.Ace_GetHQDescrepency(fresh, 0), path);
            return attached;
        } finally {
            VRXJNI.delete_Ace(fresh);
        }
    }

    @Test
    void qualityFilesAreReadAsGzipWhenTheirNameHoldsDotGz() throws IOException {
        String text = HandMadeAssemblies.qualities();
        assertEquals(3, qualitiesFrom(TestFiles.write(dir, "plain.qual", text)));
        assertEquals(3, qualitiesFrom(TestFiles.writeGzip(dir, "packed.qual.gz", text)));
        assertEquals(3, qualitiesFrom(TestFiles.writeGzip(dir, "in.gz/packed.qual", text)));
        // Compressed data under a plain name is read as text: no read matches.
        assertEquals(0, qualitiesFrom(TestFiles.writeGzip(dir, "packed.qual", text)));
        assertEquals(-1, qualitiesFrom(dir.resolve("missing.qual").toString()));
        assertEquals(-1, qualitiesFrom(dir.resolve("missing.qual.gz").toString()));
        assertEquals(0, VRXJNI.Ace_GetReadQuality(ace, null));
    }

    @Test
    void aReadKeepsTheFirstQualitiesItReceives() throws IOException {
        String path = TestFiles.write(dir, "a.qual", HandMadeAssemblies.qualities());
        assertEquals(3, VRXJNI.Ace_GetReadQuality(ace, path));
        assertEquals(0, VRXJNI.Ace_GetReadQuality(ace, path));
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
