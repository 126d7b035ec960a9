import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.zip.GZIPOutputStream;
import org.junit.jupiter.api.Assumptions;

/** Fixture paths and scratch files for the tests. */
final class TestFiles {
    private TestFiles() {
    }

    /**
     * A file below the real-assembler fixture folder, e.g. "biopython/contig1.ace".
     * The folder is the environment variable ORBISK_FIXTURES when set, else the
     * property orbisk.fixtures; where it is absent, the calling test is skipped.
     */
    static String fixture(String relative) {
        String root = System.getenv("ORBISK_FIXTURES");
        if (root == null || root.isEmpty()) {
            root = System.getProperty("orbisk.fixtures");
        }
        if (root == null) {
            throw new IllegalStateException("run with -Dorbisk.fixtures=<fixture folder>");
        }
        Assumptions.assumeTrue(Files.isDirectory(Paths.get(root)),
                               "no real assembler files at " + root);
        return Paths.get(root, relative).toString();
    }

    /** A file of the repository's own example assembly, e.g. "mates.ace". */
    static String example(String name) {
        String root = System.getProperty("orbisk.example");
        if (root == null) {
            throw new IllegalStateException("run with -Dorbisk.example=<java/example/data>");
        }
        return Paths.get(root, name).toString();
    }

    /** Writes text byte for byte (each char 0..255 is one byte) and returns the path. */
    static String write(Path dir, String name, String content) throws IOException {
        Path path = dir.resolve(name);
        Files.createDirectories(path.getParent());
        Files.write(path, content.getBytes(StandardCharsets.ISO_8859_1));
        return path.toString();
    }

    /** Writes text gzip-compressed, byte for byte, and returns the path. */
    static String writeGzip(Path dir, String name, String content) throws IOException {
        Path path = dir.resolve(name);
        Files.createDirectories(path.getParent());
        try (OutputStream out = new GZIPOutputStream(Files.newOutputStream(path))) {
            out.write(content.getBytes(StandardCharsets.ISO_8859_1));
        }
        return path.toString();
    }

    /**
     * The lines of a fixture, bytes taken as ISO-8859-1 characters; a CR right
     * before LF belongs to the line end, as it does to the library.
     */
    static String[] fixtureLines(String relative) throws IOException {
        byte[] bytes = Files.readAllBytes(Paths.get(fixture(relative)));
        return new String(bytes, StandardCharsets.ISO_8859_1).split("\r?\n", -1);
    }
}
