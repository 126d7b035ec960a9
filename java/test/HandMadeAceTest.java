import static org.junit.jupiter.api.Assertions.assertEquals;

import java.io.IOException;
import java.nio.file.Path;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.io.TempDir;

/** Base of the tests on HandMadeAssemblies: each test gets an Ace that has read it whole. */
abstract class HandMadeAceTest {
    @TempDir
    Path dir;

    long ace;

    @BeforeEach
    void readAssembly() throws IOException {
        ace = readHandMade(dir, "arrays.ace");
    }

    @AfterEach
    void deleteAce() {
        VRXJNI.delete_Ace(ace);
    }

    /** A new Ace that has read the hand-made assembly, written to {@code name} in {@code dir}. */
    static long readHandMade(Path dir, String name) throws IOException {
        long handMade = VRXJNI.new_Ace();
        assertEquals(HandMadeAssemblies.READS,
                     VRXJNI.Ace_Open(handMade, TestFiles.write(dir, name, HandMadeAssemblies.arrays())));
        assertEquals(-1, VRXJNI.Ace_ReadContigBatch(handMade), "one batch holds all contigs");
        return handMade;
    }
}
