import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.nio.file.Path;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;

/**
 * What the library writes on the process's own standard output and error,
 * seen from a child JVM (the test JVM cannot capture its native streams).
 */
class AceNativeStreamsTest {
    @TempDir
    Path dir;

    @Test
    void badTemplatesAreListedInTemplateOrderOncePerCall() throws Exception {
        String ace = TestFiles.write(dir, "arrays.ace", HandMadeAssemblies.arrays());
        ChildJvm run = ChildJvm.runScript("open:" + ace, "batch",
                "endpoints:2", "nbad",            // no stored template records yet
                "badcov:2", "endpoints:2", "nbad",
                "span:2", "endpoints:2",
                "endpoints:4", "nbad");           // invalid contig: nothing listed
        String listing = "2\ta1\tU\t100\t500\ta2\tU\t900\t450\n"
                       + "2\tb1\tC\t100\t500\tb2\tU\t900\t450\n"
                       + "2\tc1\tC\t100\t500\tc2\tC\t900\t450\n";
        assertEquals("open=11\nbatch=-1\nnbad=0\n" + listing + "nbad=3\n" + listing + "nbad=0\n", run.out);
        assertEquals(0, run.exitCode, run.err);
    }

    @Test
    void unopenableFilesAreReportedAndTheProcessGoesOn() throws Exception {
        String missingAce = dir.resolve("missing.ace").toString();
        String missingQual = dir.resolve("missing.qual").toString();
        String ace = TestFiles.write(dir, "arrays.ace", HandMadeAssemblies.arrays());
        String qual = TestFiles.write(dir, "a.qual", HandMadeAssemblies.qualities());
        String folder = dir.toString();
        ChildJvm run = ChildJvm.runScript("open:" + missingAce, "open:" + ace, "batch",
                                          "qual:" + qual, "qual:" + missingQual, "qual:" + folder);
        assertEquals("open=-1\nopen=11\nbatch=-1\nqual=3\nqual=-1\nqual=-1\n", run.out);
        assertEquals(0, run.exitCode);
        assertContains(run.err, "Unable to open " + missingAce + " as an ace file.\n");
        assertContains(run.err, "Unable to open " + missingQual + "\n");
        assertContains(run.err, "Reading " + missingQual + "...done.\n");
        assertContains(run.err, "Unable to open " + folder + "\nReading " + folder + "...done.\n");
        assertContains(run.err, "Reading " + qual + "...done.\n");
    }

    @Test
    void theExampleNamesItsColumns() throws Exception {
        String project = "bioperl/consed_project/test_project.fasta.screen";
        ChildJvm run = ChildJvm.run("OrbiskExample", TestFiles.fixture(project + ".ace.1"),
                                    TestFiles.fixture(project + ".qual"));
        // Depth 2 over all 708 columns, no template, two discrepancies (columns 421 and 697).
        assertEquals("index\tname\tpadded_size\treads\tmean_coverage\tmean_template_coverage"
                     + "\tbad_template_columns\thq_discrepancies\tbad_templates\n"
                     + "0\tContig1\t708\t2\t2.00\t0.00\t0\t2\t0\n", run.out);
        assertEquals(0, run.exitCode, run.err);
        run = ChildJvm.run("OrbiskExample", TestFiles.fixture(project + ".ace.1"));
        assertEquals("index\tname\tpadded_size\treads\n0\tContig1\t708\t2\n", run.out);
    }

    @Test
    void theExampleFailsLoudlyOnWhatItCannotUse() throws Exception {
        String ace = TestFiles.fixture("jillion/fluSample.ace");
        String missingQual = dir.resolve("missing.qual").toString();
        String empty = TestFiles.write(dir, "empty.ace", "");
        String fasta = TestFiles.write(dir, "reads.fasta", ">r1 a read\nACGTACGT\n>r2\nGGCC\n");
        String noContig = TestFiles.write(dir, "none.ace", "AS 0 0\n");
        String[][] cases = {
            {ace, missingQual, "cannot read the quality file " + missingQual},
            {empty, null, "cannot open " + empty + " as an ACE file"},
            {fasta, null, "cannot open " + fasta + " as an ACE file"},
            {noContig, null, noContig + " holds no contig"},
            {dir.resolve("missing.ace").toString(), null, "cannot open "},
        };
        for (String[] c : cases) {
            ChildJvm run = c[1] == null ? ChildJvm.run("OrbiskExample", c[0])
                                        : ChildJvm.run("OrbiskExample", c[0], c[1]);
            assertEquals(1, run.exitCode, run.err);
            assertEquals("", run.out, c[0]);
            assertContains(run.err, "OrbiskExample: " + c[2]);
            assertEquals(1, run.err.split("OrbiskExample: ", -1).length - 1, run.err);
        }
        ChildJvm run = ChildJvm.run("OrbiskExample", ace);
        assertEquals(0, run.exitCode, run.err);
        assertEquals(9, run.out.split("\n").length, run.out);  // the header and 8 contigs
    }

    private static void assertContains(String text, String part) {
        assertTrue(text.contains(part), () -> "expected <" + part + "> in:\n" + text);
    }
}
