import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;

import org.junit.jupiter.api.Test;

/** End points of wrongly oriented templates (contig ctgT of HandMadeAssemblies). */
class AceBadTemplatesTest extends HandMadeAceTest {
    private int[][] endPoints() {
        int n = VRXJNI.Ace_GetNumBadTemplates(ace);
        return new int[][] {
            AceArrays.fetch(ace, VRXJNI::Ace_GetRStart1, n), AceArrays.fetch(ace, VRXJNI::Ace_GetREnd1, n),
            AceArrays.fetch(ace, VRXJNI::Ace_GetRStart2, n), AceArrays.fetch(ace, VRXJNI::Ace_GetREnd2, n)};
    }

    @Test
    void endPointsFollowEachReadsOrientation() {
        VRXJNI.Ace_ComputeBadTemplateCoverage(ace, HandMadeAssemblies.CTG_T);
        VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, HandMadeAssemblies.CTG_T);
        assertEquals(3, VRXJNI.Ace_GetNumBadTemplates(ace));
        // tA: a1 'U' 100 + 500, a2 'U' 900 + 450; a 'C' read (b1, c1, c2) runs
        // from its last position back.
        assertArrayEquals(new int[][] {{100, 599, 599}, {599, 100, 100}, {900, 900, 1349}, {1349, 1349, 900}},
                          endPoints());
    }

    @Test
    void templateSpanAlsoStoresTheRecords() {
        VRXJNI.Ace_ComputeTemplateSpan(ace, HandMadeAssemblies.CTG_T);
        VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, HandMadeAssemblies.CTG_T);
        assertEquals(3, VRXJNI.Ace_GetNumBadTemplates(ace));
        assertEquals(599, VRXJNI.Ace_GetRStart1(ace, 1));
    }

    @Test
    void noStoredRecordsMeanNoBadTemplates() {
        // Template coverage does not store records.
        VRXJNI.Ace_ComputeTemplateCoverage(ace, HandMadeAssemblies.CTG_T);
        VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, HandMadeAssemblies.CTG_T);
        assertEquals(0, VRXJNI.Ace_GetNumBadTemplates(ace));
        // Records of one contig do not serve another.
        VRXJNI.Ace_ComputeBadTemplateCoverage(ace, HandMadeAssemblies.CTG_T);
        VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, HandMadeAssemblies.CTG_A);
        assertEquals(0, VRXJNI.Ace_GetNumBadTemplates(ace));
    }

    @Test
    void endPointIndexesOutsideTheListGiveMinusOne() {
        VRXJNI.Ace_ComputeBadTemplateCoverage(ace, HandMadeAssemblies.CTG_T);
        VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, HandMadeAssemblies.CTG_T);
        for (int i : new int[] {-1, 3, Integer.MAX_VALUE, Integer.MIN_VALUE}) {
            assertArrayEquals(new int[] {-1, -1, -1, -1}, new int[] {
                VRXJNI.Ace_GetRStart1(ace, i), VRXJNI.Ace_GetREnd1(ace, i),
                VRXJNI.Ace_GetRStart2(ace, i), VRXJNI.Ace_GetREnd2(ace, i)}, "index " + i);
        }
    }
}
