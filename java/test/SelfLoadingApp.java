import java.util.Arrays;

/**
 * An application that loads libOrbisk itself, as the README advises, and then
 * runs the example: SelfLoadingApp /path/to/libOrbisk.so ACE [QUAL].
 */
public final class SelfLoadingApp {
    private SelfLoadingApp() {
    }

    public static void main(String[] args) {
        System.load(args[0]);
        OrbiskExample.main(Arrays.copyOfRange(args, 1, args.length));
    }
}
