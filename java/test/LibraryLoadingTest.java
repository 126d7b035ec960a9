import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/**
 * The two ways of providing libOrbisk: an application that loads it itself
 * with System.load needs no java.library.path, and one that provides it
 * neither way gets one error saying how. The child JVMs look for libraries
 * in an empty folder only.
 */
class LibraryLoadingTest {
    @TempDir
    Path noLibraries;

    private static String library() {
        return Paths.get(System.getProperty("java.library.path"), System.mapLibraryName("Orbisk"))
            .toAbsolutePath().toString();
    }

    @Test
    void anApplicationThatLoadsTheLibraryItselfRunsTheExample() throws Exception {
        String expected = new String(Files.readAllBytes(Paths.get(TestFiles.example("mates.expected"))),
                                     StandardCharsets.ISO_8859_1);
        ChildJvm run = ChildJvm.runWithLibraryPath(noLibraries.toString(), "SelfLoadingApp", library(),
                TestFiles.example("mates.ace"), TestFiles.example("mates.qual"));
        assertEquals(0, run.exitCode, run.err);
        assertEquals(expected, run.out);
    }

    @Test
    void anApplicationThatLoadsTheLibraryItselfReadsARealAssembly() throws Exception {
        ChildJvm run = ChildJvm.runWithLibraryPath(noLibraries.toString(), "SelfLoadingApp", library(),
                TestFiles.fixture("jillion/fluSample.ace"));
        assertEquals(0, run.exitCode, run.err);
        String[] lines = run.out.split("\n");
        assertEquals(9, lines.length, run.out);  // the header and 8 contigs
        assertEquals("0\t22934-PB2\t2378\t75", lines[1]);
    }

    @Test
    void withoutTheLibraryTheFirstUseFailsWithOneErrorSayingHow() throws Exception {
        ChildJvm run = ChildJvm.runWithLibraryPath(noLibraries.toString(), "OrbiskExample",
                                                   TestFiles.example("mates.ace"));
        assertNotEquals(0, run.exitCode);
        assertEquals("", run.out);
        assertEquals(1, run.err.split("UnsatisfiedLinkError", -1).length - 1, run.err);
        String file = System.mapLibraryName("Orbisk");
        for (String part : new String[] {"UnsatisfiedLinkError: " + file + " (the library \"Orbisk\")",
                                         "-Djava.library.path=DIR, DIR holding " + file,
                                         "System.load(\"/path/to/" + file + "\")"}) {
            assertTrue(run.err.contains(part), () -> "expected <" + part + "> in:\n" + run.err);
        }
    }
}
