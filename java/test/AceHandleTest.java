import static org.junit.jupiter.api.Assertions.assertAll;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNull;

import org.junit.jupiter.api.Test;

/** The handle 0 stands for no object: every method answers "none" at once. */
class AceHandleTest {
    @Test
    void everyMethodGivenHandleZeroReturnsItsNoneResult() {
        VRXJNI.delete_Ace(0);
        VRXJNI.Ace_Close(0);
        VRXJNI.Ace_ComputeTemplateCoverage(0, 0);
        VRXJNI.Ace_ComputeBadTemplateCoverage(0, 0);
        VRXJNI.Ace_ComputeTemplateSpan(0, 0);
        VRXJNI.Ace_ComputeCoverage(0, 0);
        VRXJNI.Ace_ComputeQuality(0, 0);
        VRXJNI.Ace_ComputeHQDescrepency(0, 0);
        VRXJNI.Ace_ComputeBadTemplateEndPoints(0, 0);
        VRXJNI.Ace_ComputeWGSBACCoverage(0, 0);
        assertAll(
            () -> assertEquals(0, VRXJNI.Ace_Open(0, "any.ace")),
            () -> assertEquals(-1, VRXJNI.Ace_size(0)),
            () -> assertEquals(-1, VRXJNI.Ace_ContigNum(0)),
            () -> assertEquals(-1, VRXJNI.Ace_ReadContigBatch(0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetNumReads(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetContigSize(0, 0)),
            () -> assertNull(VRXJNI.Ace_GetContigName(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetReadQuality(0, "any.qual")),
            () -> assertEquals('#', VRXJNI.Ace_GetAlignedCharacter(0, 0, 0, 0)),
            () -> assertNull(VRXJNI.Ace_GetAlignedCharacters(0, 0, 0, 1, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetTemplateCoverage(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetBadTemplateCoverage(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetTemplateSpan(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetCoverage(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetQuality(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetHQDescrepency(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetNumBadTemplates(0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetRStart1(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetRStart2(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetREnd1(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetREnd2(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetBACCoverage(0, 0)),
            () -> assertEquals(-1, VRXJNI.Ace_GetWGSCoverage(0, 0)));
    }

    @Test
    void handlesAreDistinctAndIndependent() {
        long first = VRXJNI.new_Ace();
        long second = VRXJNI.new_Ace();
        try {
            assertNotEquals(0, first);
            assertNotEquals(0, second);
            assertNotEquals(first, second);
            assertEquals(0, VRXJNI.Ace_size(first));
            assertEquals(0, VRXJNI.Ace_GetReadQuality(first, null), "null quality path");
        } finally {
            VRXJNI.delete_Ace(first);
            VRXJNI.delete_Ace(second);
        }
    }
}
