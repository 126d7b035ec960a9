import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import java.io.IOException;
import java.util.List;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/** Compute and Get pairs on hand-made contigs (see HandMadeAssemblies). */
class AceResultArraysTest extends HandMadeAceTest {
    /** One of the Ace_Compute methods. */
    @FunctionalInterface
    private interface Compute {
        void run(long ace, int contig);
    }

    private static final List<Compute> COMPUTES = List.of(
        VRXJNI::Ace_ComputeCoverage, VRXJNI::Ace_ComputeWGSBACCoverage, VRXJNI::Ace_ComputeTemplateCoverage,
        VRXJNI::Ace_ComputeBadTemplateCoverage, VRXJNI::Ace_ComputeTemplateSpan, VRXJNI::Ace_ComputeQuality,
        VRXJNI::Ace_ComputeHQDescrepency, VRXJNI::Ace_ComputeBadTemplateEndPoints);

    private int invalid;

    @BeforeEach
    void firstInvalidContig() {
        invalid = VRXJNI.Ace_size(ace);
        assertEquals(4, invalid);
    }

    @Test
    void readCoverageAndItsWgsBacSplit() {
        VRXJNI.Ace_ComputeCoverage(ace, HandMadeAssemblies.CTG_A);
        assertArrayEquals(HandMadeAssemblies.CTG_A_COVERAGE, AceArrays.fetch(ace, VRXJNI::Ace_GetCoverage, 10));
        VRXJNI.Ace_ComputeWGSBACCoverage(ace, HandMadeAssemblies.CTG_A);
        assertArrayEquals(HandMadeAssemblies.CTG_A_WGS, AceArrays.fetch(ace, VRXJNI::Ace_GetWGSCoverage, 10));
        assertArrayEquals(HandMadeAssemblies.CTG_A_BAC, AceArrays.fetch(ace, VRXJNI::Ace_GetBACCoverage, 10));
    }

    @Test
    void consensusQualityStopsWhereTheBqRecordStops() {
        VRXJNI.Ace_ComputeQuality(ace, HandMadeAssemblies.CTG_A);
        assertArrayEquals(HandMadeAssemblies.CTG_A_QUALITY, AceArrays.fetch(ace, VRXJNI::Ace_GetQuality, 10));
        // Ten columns, the last two pads without BQ values: eight values.
        VRXJNI.Ace_ComputeQuality(ace, HandMadeAssemblies.CTG_Q);
        assertArrayEquals(HandMadeAssemblies.CTG_Q_QUALITY, AceArrays.fetch(ace, VRXJNI::Ace_GetQuality, 8));
    }

    @Test
    void templateArraysCountProperAndWrongPairs() {
        int t = HandMadeAssemblies.CTG_T;
        VRXJNI.Ace_ComputeTemplateCoverage(ace, t);
        assertArrayEquals(HandMadeAssemblies.ctgT(1, 600, 1),
                          AceArrays.fetch(ace, VRXJNI::Ace_GetTemplateCoverage, 1400));
        VRXJNI.Ace_ComputeBadTemplateCoverage(ace, t);
        assertArrayEquals(HandMadeAssemblies.ctgT(100, 1350, 3),
                          AceArrays.fetch(ace, VRXJNI::Ace_GetBadTemplateCoverage, 1400));
        VRXJNI.Ace_ComputeTemplateSpan(ace, t);
        assertArrayEquals(HandMadeAssemblies.ctgT(101, 499, 1),
                          AceArrays.fetch(ace, VRXJNI::Ace_GetTemplateSpan, 1400));
        // Without templates every column is 0.
        VRXJNI.Ace_ComputeTemplateCoverage(ace, HandMadeAssemblies.CTG_A);
        assertArrayEquals(new int[10], AceArrays.fetch(ace, VRXJNI::Ace_GetTemplateCoverage, 10));
    }

    @Test
    void invalidContigKeepsTheFirstFiveArraysAndEmptiesTheOthers() throws IOException {
        int a = HandMadeAssemblies.CTG_A;
        int t = HandMadeAssemblies.CTG_T;
        VRXJNI.Ace_GetReadQuality(ace, TestFiles.write(dir, "a.qual", HandMadeAssemblies.qualities()));
        for (Compute compute : COMPUTES) {
            compute.run(ace, a);
        }
        // The template arrays and end points of ctgT, whose records the bad-template coverage stores.
        VRXJNI.Ace_ComputeTemplateCoverage(ace, t);
        VRXJNI.Ace_ComputeTemplateSpan(ace, t);
        VRXJNI.Ace_ComputeBadTemplateCoverage(ace, t);
        VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, t);
        assertEquals(30, VRXJNI.Ace_GetQuality(ace, 0));
        assertEquals(0, VRXJNI.Ace_GetHQDescrepency(ace, 0));
        assertEquals(3, VRXJNI.Ace_GetNumBadTemplates(ace));

        for (int c : new int[] {-1, invalid, Integer.MAX_VALUE, Integer.MIN_VALUE}) {
            for (Compute compute : COMPUTES) {
                compute.run(ace, c);
            }
        }
        assertArrayEquals(HandMadeAssemblies.CTG_A_COVERAGE, AceArrays.fetch(ace, VRXJNI::Ace_GetCoverage, 10));
        assertArrayEquals(HandMadeAssemblies.CTG_A_WGS, AceArrays.fetch(ace, VRXJNI::Ace_GetWGSCoverage, 10));
        assertArrayEquals(HandMadeAssemblies.CTG_A_BAC, AceArrays.fetch(ace, VRXJNI::Ace_GetBACCoverage, 10));
        assertArrayEquals(HandMadeAssemblies.ctgT(1, 600, 1),
                          AceArrays.fetch(ace, VRXJNI::Ace_GetTemplateCoverage, 1400));
        assertArrayEquals(HandMadeAssemblies.ctgT(100, 1350, 3),
                          AceArrays.fetch(ace, VRXJNI::Ace_GetBadTemplateCoverage, 1400));
        assertArrayEquals(HandMadeAssemblies.ctgT(101, 499, 1),
                          AceArrays.fetch(ace, VRXJNI::Ace_GetTemplateSpan, 1400));
        assertEquals(-1, VRXJNI.Ace_GetQuality(ace, 0));
        assertEquals(-1, VRXJNI.Ace_GetHQDescrepency(ace, 0));
        assertEquals(0, VRXJNI.Ace_GetNumBadTemplates(ace));
        assertEquals(-1, VRXJNI.Ace_GetRStart1(ace, 0));
    }

    @Test
    void aShorterContigEndsTheArrayEarlier() {
        VRXJNI.Ace_ComputeCoverage(ace, HandMadeAssemblies.CTG_T);
        assertEquals(3, VRXJNI.Ace_GetCoverage(ace, 1000), "a2, b2 and c2");
        VRXJNI.Ace_ComputeCoverage(ace, HandMadeAssemblies.CTG_A);
        assertEquals(-1, VRXJNI.Ace_GetCoverage(ace, 10));
        assertEquals(-1, VRXJNI.Ace_GetCoverage(ace, 1000));
        assertEquals(-1, VRXJNI.Ace_GetCoverage(ace, Integer.MIN_VALUE));
    }

    @Test
    void emptyConsensusKeepsTemplateCoverageButEmptiesTheOtherTemplateArrays() {
        int t = HandMadeAssemblies.CTG_T;
        int e = HandMadeAssemblies.CTG_E;
        VRXJNI.Ace_ComputeTemplateCoverage(ace, t);
        VRXJNI.Ace_ComputeBadTemplateCoverage(ace, t);
        VRXJNI.Ace_ComputeTemplateSpan(ace, t);
        VRXJNI.Ace_ComputeCoverage(ace, t);
        VRXJNI.Ace_ComputeTemplateCoverage(ace, e);
        VRXJNI.Ace_ComputeBadTemplateCoverage(ace, e);
        VRXJNI.Ace_ComputeTemplateSpan(ace, e);
        VRXJNI.Ace_ComputeCoverage(ace, e);
        assertEquals(1, VRXJNI.Ace_GetTemplateCoverage(ace, 600), "still ctgT's template coverage");
        assertEquals(-1, VRXJNI.Ace_GetBadTemplateCoverage(ace, 0));
        assertEquals(-1, VRXJNI.Ace_GetTemplateSpan(ace, 0));
        assertEquals(-1, VRXJNI.Ace_GetCoverage(ace, 0));
    }

    @Test
    void hqDiscrepancyNeedsTheReadQualities() throws IOException {
        int a = HandMadeAssemblies.CTG_A;
        // Reads without quality records: the array stays empty.
        VRXJNI.Ace_ComputeHQDescrepency(ace, a);
        assertEquals(-1, VRXJNI.Ace_GetHQDescrepency(ace, 0));
        assertEquals(3, VRXJNI.Ace_GetReadQuality(ace, TestFiles.write(dir, "a.qual", HandMadeAssemblies.qualities())));
        VRXJNI.Ace_ComputeHQDescrepency(ace, a);
        assertArrayEquals(HandMadeAssemblies.CTG_A_HQ_DISCREPANCY,
                          AceArrays.fetch(ace, VRXJNI::Ace_GetHQDescrepency, 10));
        // A contig whose reads got no values has placeholder records: all 0.
        VRXJNI.Ace_ComputeHQDescrepency(ace, HandMadeAssemblies.CTG_T);
        assertArrayEquals(new int[1400], AceArrays.fetch(ace, VRXJNI::Ace_GetHQDescrepency, 1400));
    }
}
