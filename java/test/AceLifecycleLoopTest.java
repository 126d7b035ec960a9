import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;
import java.util.concurrent.TimeUnit;
import org.junit.jupiter.api.Test;

/**
 * 1,000 Ace objects, one after the other, each opening a real assembly, reading
 * it to the end, loading read qualities, computing and fetching every array and
 * being deleted: the process must not grow from one object to the next. The
 * loop runs in a child JVM of fixed heap, so that its resident size measures
 * the native side and the library's diagnostics stay out of the test log.
 */
class AceLifecycleLoopTest {
    private static final int ROUNDS = 1000;
    private static final int SETTLED_AFTER = 100;
    // A leaked assembly of these files is some hundred kB: 900 of them would
    // show as tens of MB. The allowance covers the JVM's own drift.
    private static final long ALLOWED_GROWTH_KB = 16 * 1024;

    @Test
    void thousandObjectsLeaveTheProcessNoLarger() throws IOException, InterruptedException {
        String project = "bioperl/consed_project/test_project.fasta.screen";
        List<String> command = List.of(
            Paths.get(System.getProperty("java.home"), "bin", "java").toString(),
            "-Xms64m", "-Xmx64m",
            "-Djava.library.path=" + System.getProperty("java.library.path"),
            "-cp", System.getProperty("orbisk.classpath"),
            Loop.class.getName(),
            TestFiles.fixture("biopython/contig1.ace"),
            TestFiles.fixture(project + ".ace.1"),
            TestFiles.fixture(project + ".qual"));
        Process child = new ProcessBuilder(command)
            .redirectError(ProcessBuilder.Redirect.DISCARD)
            .start();
        child.getOutputStream().close();
        String out = new String(child.getInputStream().readAllBytes(), StandardCharsets.ISO_8859_1);
        assertTrue(child.waitFor(120, TimeUnit.SECONDS), "loop did not finish");
        assertEquals(0, child.exitValue(), out);

        String[] sizes = out.lines().filter(l -> l.startsWith("RSS ")).findFirst()
            .orElseThrow(() -> new AssertionError("no RSS line in: " + out)).split(" ");
        long settled = Long.parseLong(sizes[1]);
        long after = Long.parseLong(sizes[2]);
        assertTrue(after - settled < ALLOWED_GROWTH_KB,
                   "resident " + settled + " kB after " + SETTLED_AFTER + " objects, "
                   + after + " kB after " + ROUNDS);
    }

    /** The child: runs the loop and prints "RSS settled after" in kB. */
    static final class Loop {
        private Loop() {
        }

        public static void main(String[] args) throws IOException {
            String quality = args[args.length - 1];
            long settled = 0;
            long fetched = 0;
            for (int round = 1; round <= ROUNDS; round++) {
                for (int a = 0; a < args.length - 1; a++) {
                    fetched += runOneAce(args[a], quality);
                }
                if (round == SETTLED_AFTER) {
                    settled = residentKb();
                }
            }
            System.out.println("RSS " + settled + " " + residentKb() + " " + fetched);
        }

        private static long runOneAce(String acePath, String qualityPath) {
            long ace = VRXJNI.new_Ace();
            long fetched = 0;
            try {
                fetched += VRXJNI.Ace_Open(ace, acePath);
                while (VRXJNI.Ace_ReadContigBatch(ace) != -1) {
                    fetched++;
                }
                fetched += VRXJNI.Ace_GetReadQuality(ace, qualityPath);
                for (int c = 0; c < VRXJNI.Ace_size(ace); c++) {
                    fetched += contig(ace, c);
                }
                VRXJNI.Ace_Close(ace);
            } finally {
                VRXJNI.delete_Ace(ace);
            }
            return fetched;
        }

        private static long contig(long ace, int c) {
            int columns = VRXJNI.Ace_GetContigSize(ace, c);
            VRXJNI.Ace_ComputeCoverage(ace, c);
            VRXJNI.Ace_ComputeQuality(ace, c);
            VRXJNI.Ace_ComputeHQDescrepency(ace, c);
            VRXJNI.Ace_ComputeWGSBACCoverage(ace, c);
            VRXJNI.Ace_ComputeTemplateCoverage(ace, c);
            VRXJNI.Ace_ComputeTemplateSpan(ace, c);
            VRXJNI.Ace_ComputeBadTemplateCoverage(ace, c);
            VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, c);
            long sum = VRXJNI.Ace_GetContigName(ace, c).length() + VRXJNI.Ace_GetNumBadTemplates(ace);
            for (int i = 0; i < columns; i++) {
                sum += VRXJNI.Ace_GetCoverage(ace, i) + VRXJNI.Ace_GetQuality(ace, i)
                     + VRXJNI.Ace_GetHQDescrepency(ace, i) + VRXJNI.Ace_GetWGSCoverage(ace, i)
                     + VRXJNI.Ace_GetBACCoverage(ace, i) + VRXJNI.Ace_GetTemplateCoverage(ace, i)
                     + VRXJNI.Ace_GetTemplateSpan(ace, i) + VRXJNI.Ace_GetBadTemplateCoverage(ace, i);
            }
            String under = VRXJNI.Ace_GetAlignedCharacters(ace, c, columns / 2, columns / 2, columns / 2);
            return sum + (under == null ? 0 : under.length());
        }

        private static long residentKb() throws IOException {
            System.gc();
            for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
                if (line.startsWith("VmRSS:")) {
                    return Long.parseLong(line.replaceAll("[^0-9]", ""));
                }
            }
            throw new IllegalStateException("no VmRSS in /proc/self/status");
        }
    }
}
