import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.FileTime;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;

/**
 * Read qualities loaded after every batch, as a streaming application loads
 * them, against one load after the last batch.
 */
class AceQualityBatchesTest {
    @TempDir
    Path dir;

    /** What Java can see of the qualities of one road: returns, discrepancies and trimmed characters. */
    private static final class Road {
        int attached;
        final List<int[]> discrepancies = new ArrayList<>();
        final List<String> characters = new ArrayList<>();
        int batches;
    }

    /** Reads the assembly, loading qualities after every batch or only after the last. */
    private static Road road(String ace, String qual, boolean everyBatch) {
        Road road = new Road();
        long handle = VRXJNI.new_Ace();
        try {
            VRXJNI.Ace_Open(handle, ace);
            int read;
            do {
                read = VRXJNI.Ace_ReadContigBatch(handle);
                road.batches++;
                if (everyBatch || read == -1) {
                    road.attached += VRXJNI.Ace_GetReadQuality(handle, qual);
                }
            } while (read != -1);
            for (int c = 0; c < VRXJNI.Ace_size(handle); c++) {
                int columns = VRXJNI.Ace_GetContigSize(handle, c);
                VRXJNI.Ace_ComputeHQDescrepency(handle, c);
                road.discrepancies.add(AceArrays.fetch(handle, VRXJNI::Ace_GetHQDescrepency, columns));
                // A read's character shows whether the column lies inside its trims.
                StringBuilder shown = new StringBuilder();
                for (int r = 0; r < VRXJNI.Ace_GetNumReads(handle, c); r++) {
                    for (int column = 0; column < columns; column++) {
                        shown.append(VRXJNI.Ace_GetAlignedCharacter(handle, c, r, column));
                    }
                }
                road.characters.add(shown.toString());
            }
            VRXJNI.Ace_Close(handle);
        } finally {
            VRXJNI.delete_Ace(handle);
        }
        return road;
    }

    private static void assertSameRoads(String ace, String qual) {
        Road once = road(ace, qual, false);
        Road everyBatch = road(ace, qual, true);
        assertEquals(once.attached, everyBatch.attached);
        for (int c = 0; c < once.discrepancies.size(); c++) {
            assertArrayEquals(once.discrepancies.get(c), everyBatch.discrepancies.get(c), "contig " + c);
            assertEquals(once.characters.get(c), everyBatch.characters.get(c), "contig " + c);
        }
    }

    /**
     * A quality file for the reads of a fixture, with their real lengths: one
     * read in seven has no record, one in five two values too few, one a
     * value too large for a byte.
     */
    private static String qualitiesFor(FixtureAce ace) {
        StringBuilder text = new StringBuilder();
        int k = 0;
        for (FixtureAce.Contig contig : ace.contigs) {
            for (int r = 0; r < contig.reads.size(); r++, k++) {
                if (k % 7 == 3) {
                    continue;
                }
                long bases = contig.reads.get(r).chars().filter(ch -> ch != '*').count();
                text.append('>').append(contig.readNames.get(r)).append(" PHD_FILE: x\n");
                for (int i = 0; i < bases - (k % 5 == 1 ? 2 : 0); i++) {
                    text.append(k % 11 == 2 && i == 1 ? 400 : (i * 7 + k) % 45).append(i % 50 == 49 ? "\n" : " ");
                }
                text.append('\n');
            }
        }
        return text.toString();
    }

    @ParameterizedTest
    @MethodSource("FixtureAce#wellFormed")
    void fixturesGiveTheSameArraysBatchByBatchAsAtTheEnd(String relative) throws IOException {
        String qual = TestFiles.write(dir, "fixture.qual", qualitiesFor(FixtureAce.read(relative)));
        assertSameRoads(TestFiles.fixture(relative), qual);
        if (relative.startsWith("bioperl/consed_project/")) {
            assertSameRoads(TestFiles.fixture(relative),
                            TestFiles.fixture("bioperl/consed_project/test_project.fasta.screen.qual"));
        }
    }

    @Test
    void aGeneratedAssemblyGivesTheSameArraysBatchByBatchAsAtTheEnd() throws IOException {
        Random random = new Random(21);
        AceText text = new AceText();
        StringBuilder qual = new StringBuilder();
        for (int c = 0; c < 12; c++) {
            String consensus = randomBases(random, 60 + random.nextInt(80));
            AceText.ContigText contig = text.contig("Contig" + c, consensus);
            int reads = 40 + random.nextInt(140);
            for (int r = 0; r < reads; r++) {
                int start = 1 + random.nextInt(consensus.length() - 10);
                String bases = consensus.substring(start - 1, Math.min(consensus.length(), start - 1 + 30 + random.nextInt(50)));
                if (random.nextInt(3) == 0) {
                    bases = "xX" + bases.substring(2);  // a masked start
                }
                if (random.nextInt(4) == 0) {
                    bases = bases.substring(0, 5) + "T" + bases.substring(6);  // a discrepancy
                }
                String name = r % 29 == 3 ? "shared" + (r % 2) : "c" + c + "r" + r;  // some in several contigs
                contig.read(name, random.nextBoolean() ? 'C' : 'U', start, bases);
                if (random.nextInt(9) == 0) {
                    continue;  // no record
                }
                long values = bases.chars().filter(ch -> ch != '*').count() + random.nextInt(5) - 2;
                qual.append('>').append(name).append('\n');
                for (int i = 0; i < values; i++) {
                    qual.append(random.nextInt(9) == 0 ? 256 + i : random.nextInt(41)).append(' ');
                }
                qual.append('\n');
            }
        }
        String ace = TestFiles.write(dir, "generated.ace", text.text());
        String plain = TestFiles.write(dir, "generated.qual", qual.toString());
        String packed = TestFiles.writeGzip(dir, "generated.qual.gz", qual.toString());
        assertEquals(true, road(ace, plain, true).batches > 4, "several batches");
        assertSameRoads(ace, plain);
        assertSameRoads(ace, packed);
    }

    private static String randomBases(Random random, int length) {
        StringBuilder bases = new StringBuilder();
        for (int i = 0; i < length; i++) {
            bases.append(random.nextInt(15) == 0 ? '*' : "ACGT".charAt(random.nextInt(4)));
        }
        return bases.toString();
    }

    // ---- Two batches: c0 of 250 reads, then c1 of one read whose last base differs.

    private static final String C1_GOOD = ">c1r0\n30 30 30 30\n";
    private static final String C1_POOR = ">c1r0\n30 30 30 10\n";

    private long twoBatches() throws IOException {
        AceText text = new AceText();
        AceText.ContigText first = text.contig("c0", "ACGT");
        for (int r = 0; r < 250; r++) {
            first.read("c0r" + r, 'U', 1, r == 0 ? "ACGA" : "ACGT");
        }
        text.contig("c1", "ACGT").read("c1r0", 'U', 1, "ACGA");
        long ace = VRXJNI.new_Ace();
        VRXJNI.Ace_Open(ace, TestFiles.write(dir, "batches.ace", text.text()));
        assertEquals(250, VRXJNI.Ace_ReadContigBatch(ace));
        return ace;
    }

    /** Whether the last base of the first read of contig c counts as a high-quality discrepancy. */
    private static int lastBaseDiscrepancy(long ace, int c) {
        VRXJNI.Ace_ComputeHQDescrepency(ace, c);
        return AceArrays.fetch(ace, VRXJNI::Ace_GetHQDescrepency, 4)[3];
    }

    @Test
    void aQualityFileRewrittenBetweenCallsIsReadAnew() throws IOException {
        Path path = dir.resolve("rewritten.qual");
        for (boolean replaced : new boolean[] {false, true}) {
            long ace = twoBatches();
            try {
                Files.writeString(path, C1_POOR);
                assertEquals(0, VRXJNI.Ace_GetReadQuality(ace, path.toString()));
                FileTime written = Files.getLastModifiedTime(path);
                if (replaced) {
                    // A new file moved over the old one: another inode.
                    Path fresh = Files.writeString(dir.resolve("fresh.qual"), C1_GOOD);
                    Files.move(fresh, path, StandardCopyOption.REPLACE_EXISTING);
                } else {
                    // Rewritten in place, with as many bytes: only the time tells.
                    Files.writeString(path, C1_GOOD);
                }
                Files.setLastModifiedTime(path, FileTime.fromMillis(written.toMillis() + 2000));
                assertEquals(-1, VRXJNI.Ace_ReadContigBatch(ace));
                assertEquals(1, VRXJNI.Ace_GetReadQuality(ace, path.toString()));
                assertEquals(1, lastBaseDiscrepancy(ace, 1), replaced ? "replaced" : "rewritten");
            } finally {
                VRXJNI.delete_Ace(ace);
            }
        }
    }

    @Test
    void aQualityFileThatVanishedIsUnopenable() throws IOException {
        long ace = twoBatches();
        try {
            String path = TestFiles.write(dir, "vanishing.qual", C1_GOOD);
            assertEquals(0, VRXJNI.Ace_GetReadQuality(ace, path));
            Files.delete(Path.of(path));
            assertEquals(-1, VRXJNI.Ace_ReadContigBatch(ace));
            assertEquals(-1, VRXJNI.Ace_GetReadQuality(ace, path));
            assertEquals(0, lastBaseDiscrepancy(ace, 1), "records of 0s");
        } finally {
            VRXJNI.delete_Ace(ace);
        }
    }

    @Test
    void twoQualityFilesKeepTheFirstRecordEachReadReceives() throws IOException {
        // The first file knows c0r0; the second knows c0r0 and c1r0 too late for c0r0.
        String first = TestFiles.write(dir, "first.qual", ">c0r0\n30 30 30 30\n");
        String second = TestFiles.write(dir, "second.qual", ">c0r0\n30 30 30 10\n" + C1_GOOD);
        long ace = twoBatches();
        try {
            assertEquals(1, VRXJNI.Ace_GetReadQuality(ace, first));
            assertEquals(-1, VRXJNI.Ace_ReadContigBatch(ace));
            assertEquals(1, VRXJNI.Ace_GetReadQuality(ace, second), "c1r0 only");
            assertEquals(0, VRXJNI.Ace_GetReadQuality(ace, first));
            assertEquals(1, lastBaseDiscrepancy(ace, 0), "c0r0 keeps the first file's 30");
            assertEquals(1, lastBaseDiscrepancy(ace, 1));
        } finally {
            VRXJNI.delete_Ace(ace);
        }
    }
}
