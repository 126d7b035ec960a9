import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;

/**
 * Runs AceScript, or another main class, in a fresh JVM on this test's class path and,
 * unless told otherwise, its native library path.
 */
final class ChildJvm {
    final int exitCode;
    final String out;
    final String err;

    private ChildJvm(int exitCode, String out, String err) {
        this.exitCode = exitCode;
        this.out = out;
        this.err = err;
    }

    static ChildJvm runScript(String... steps) throws IOException, InterruptedException {
        return run("AceScript", steps);
    }

    static ChildJvm run(String mainClass, String... args) throws IOException, InterruptedException {
        return runWithLibraryPath(System.getProperty("java.library.path"), mainClass, args);
    }

    /** The same with another java.library.path, e.g. a folder without libOrbisk. */
    static ChildJvm runWithLibraryPath(String libraryPath, String mainClass, String... args)
            throws IOException, InterruptedException {
        List<String> command = new ArrayList<>();
        command.add(Paths.get(System.getProperty("java.home"), "bin", "java").toString());
        command.add("-Djava.library.path=" + libraryPath);
        command.add("-cp");
        command.add(System.getProperty("orbisk.classpath"));
        command.add(mainClass);
        command.addAll(List.of(args));
        Process process = new ProcessBuilder(command).start();
        process.getOutputStream().close();
        ByteArrayOutputStream err = new ByteArrayOutputStream();
        Thread errReader = new Thread(() -> copy(process.getErrorStream(), err));
        errReader.start();
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        copy(process.getInputStream(), out);
        if (!process.waitFor(60, TimeUnit.SECONDS)) {
            process.destroyForcibly();
            throw new IllegalStateException("child JVM did not finish: " + command);
        }
        errReader.join();
        return new ChildJvm(process.exitValue(), out.toString(StandardCharsets.ISO_8859_1),
                            err.toString(StandardCharsets.ISO_8859_1));
    }

    private static void copy(InputStream in, ByteArrayOutputStream out) {
        try (in) {
            in.transferTo(out);
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
    }
}
