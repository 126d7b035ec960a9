import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.IntStream;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.MethodSource;
import org.junit.jupiter.params.provider.ValueSource;
import org.junit.jupiter.api.Test;

/** The Java road over files written by real assemblers. */
class AceFixturesTest {
    /** A new Ace that has opened a fixture and read all its batches; their results go to {@code batches}. */
    private static long readAll(String relative, List<Integer> batches) {
        long ace = VRXJNI.new_Ace();
        VRXJNI.Ace_Open(ace, TestFiles.fixture(relative));
        batches.addAll(AceBatches.readAll(ace));
        return ace;
    }

    @ParameterizedTest
    @MethodSource("FixtureAce#wellFormed")
    void contigsMatchTheFile(String relative) throws IOException {
        FixtureAce expected = FixtureAce.read(relative);
        long ace = VRXJNI.new_Ace();
        try {
            assertEquals(expected.asReads, VRXJNI.Ace_Open(ace, TestFiles.fixture(relative)));
            for (int result : AceBatches.readAll(ace)) {
                assertTrue(result == -1 || result > 249, "batch " + result);
            }
            assertEquals(expected.asContigs, VRXJNI.Ace_size(ace));
            assertEquals(expected.contigs.size(), VRXJNI.Ace_ContigNum(ace));
            for (int c = 0; c < expected.contigs.size(); c++) {
                FixtureAce.Contig contig = expected.contigs.get(c);
                assertEquals(contig.name, VRXJNI.Ace_GetContigName(ace, c));
                assertEquals(contig.consensus.length(), VRXJNI.Ace_GetContigSize(ace, c), contig.name);
                assertEquals(contig.reads.size(), VRXJNI.Ace_GetNumReads(ace, c), contig.name);
            }
        } finally {
            VRXJNI.delete_Ace(ace);
        }
    }

    @Test
    void fluSampleCrossesTheBatchLimitAfterItsFifthContig() {
        List<Integer> batches = new ArrayList<>();
        long ace = readAll("jillion/fluSample.ace", batches);
        VRXJNI.delete_Ace(ace);
        assertEquals(List.of(75 + 44 + 19 + 95 + 42, -1), batches);
    }

    @ParameterizedTest
    @ValueSource(strings = {"biopython/consed_sample.ace", "jillion/fluSample.ace", "biopython/seq.cap.ace"})
    void coverageAndQualityMatchTheFile(String relative) throws IOException {
        FixtureAce expected = FixtureAce.read(relative);
        long ace = readAll(relative, new ArrayList<>());
        try {
            for (int c = 0; c < expected.contigs.size(); c++) {
                FixtureAce.Contig contig = expected.contigs.get(c);
                int[] coverage = contig.coverage();
                VRXJNI.Ace_ComputeCoverage(ace, c);
                assertArrayEquals(coverage, AceArrays.fetch(ace, VRXJNI::Ace_GetCoverage, coverage.length));
                // No read name holds "gnl": everything is BAC coverage.
                VRXJNI.Ace_ComputeWGSBACCoverage(ace, c);
                assertArrayEquals(coverage, AceArrays.fetch(ace, VRXJNI::Ace_GetBACCoverage, coverage.length));
                int[] quality = contig.quality();
                VRXJNI.Ace_ComputeQuality(ace, c);
                assertArrayEquals(quality, AceArrays.fetch(ace, VRXJNI::Ace_GetQuality, quality.length));
            }
        } finally {
            VRXJNI.delete_Ace(ace);
        }
    }

    @Test
    void consedProjectQualitiesGiveTheFilesDiscrepancies() throws IOException {
        String project = "bioperl/consed_project/test_project.fasta.screen";
        FixtureAce.Contig contig = FixtureAce.read(project + ".ace.1").contigs.get(0);
        // Two discrepancies (columns 421 and 697); the file's two other reads are not placed.
        int[] expected = contig.hqDiscrepancies(FixtureAce.readQualities(project + ".qual"));
        long ace = readAll(project + ".ace.1", new ArrayList<>());
        try {
            assertEquals(2, VRXJNI.Ace_GetReadQuality(ace, TestFiles.fixture(project + ".qual")));
            VRXJNI.Ace_ComputeHQDescrepency(ace, 0);
            assertArrayEquals(expected, AceArrays.fetch(ace, VRXJNI::Ace_GetHQDescrepency, 708));
            assertEquals(2, IntStream.of(expected).sum());
            // Inside both quality trims every covered column shows a base or a pad.
            char shown = VRXJNI.Ace_GetAlignedCharacter(ace, 0, 0, 300);
            assertTrue("ACGTNacgtn*".indexOf(shown) >= 0, "shown " + shown);
        } finally {
            VRXJNI.delete_Ace(ace);
        }
    }

    @Test
    void aLoneTemplateReadMakesNoBadTemplate() {
        long ace = readAll("bioperl/singlet_w_CT.ace", new ArrayList<>());
        try {
            VRXJNI.Ace_ComputeBadTemplateCoverage(ace, 0);
            int size = VRXJNI.Ace_GetContigSize(ace, 0);
            assertArrayEquals(new int[size], AceArrays.fetch(ace, VRXJNI::Ace_GetBadTemplateCoverage, size));
            VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, 0);
            assertEquals(0, VRXJNI.Ace_GetNumBadTemplates(ace));
        } finally {
            VRXJNI.delete_Ace(ace);
        }
    }

    @ParameterizedTest
    @ValueSource(strings = {"ugene/BL060C3.ace", "ugene/K26.ace"})
    void crlfFilesAreReadWithoutHarm(String relative) {
        List<Integer> batches = new ArrayList<>();
        long ace = readAll(relative, batches);
        try {
            assertEquals(-1, (int) batches.get(batches.size() - 1));
            for (int c = 0; c < VRXJNI.Ace_size(ace); c++) {
                int size = VRXJNI.Ace_GetContigSize(ace, c);
                VRXJNI.Ace_ComputeCoverage(ace, c);
                VRXJNI.Ace_ComputeQuality(ace, c);
                VRXJNI.Ace_ComputeBadTemplateCoverage(ace, c);
                VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, c);
                assertEquals(-1, VRXJNI.Ace_GetCoverage(ace, size));
            }
        } finally {
            VRXJNI.delete_Ace(ace);
        }
    }
}
