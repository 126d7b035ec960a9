/**
 * The Java application's road through libOrbisk, for timing: opens an ACE
 * file, reads it batch by batch to the end, loads the per-read qualities, then
 * for every contig runs every Compute method and fetches every element through
 * the Get methods, bad-template end points included, and asks the aligned
 * characters under the middle column. Prints the counts and a checksum of
 * everything fetched, so that runs (and library versions) can be compared.
 * With "per-batch" it loads the qualities after every batch instead, as a
 * streaming application does; the checksum stays the same.
 *
 * Usage: java -Djava.library.path=DIR RoadBench ACE QUAL [per-batch]
 */
public final class RoadBench {
    /** One of the Ace_Get methods of a per-column or end-point array. */
    @FunctionalInterface
    private interface Getter {
        int get(long ace, int index);
    }

    private long checksum = 17;
    private long elements;
    private final long[] phaseNanos = new long[3];  // reading, qualities, contigs

    private RoadBench() {
    }

    public static void main(String[] args) {
        boolean perBatch = args.length == 3 && args[2].equals("per-batch");
        if (args.length != 2 && !perBatch) {
            System.err.println("usage: RoadBench ACE QUAL [per-batch]");
            System.exit(2);
        }
        long start = System.nanoTime();
        RoadBench road = new RoadBench();
        long ace = VRXJNI.new_Ace();
        try {
            int contigs = road.run(ace, args[0], args[1], perBatch);
            double seconds = (System.nanoTime() - start) / 1e9;
            System.out.printf("contigs %d  elements %d  checksum %016x  time %.3f s"
                              + " (reading %.3f, qualities %.3f, contigs %.3f)%n",
                              contigs, road.elements, road.checksum, seconds,
                              road.phaseNanos[0] / 1e9, road.phaseNanos[1] / 1e9,
                              road.phaseNanos[2] / 1e9);
        } finally {
            VRXJNI.delete_Ace(ace);
        }
    }

    private int run(long ace, String acePath, String qualityPath, boolean perBatch) {
        long start = System.nanoTime();
        if (VRXJNI.Ace_Open(ace, acePath) < 0) {
            System.exit(1);
        }
        // The whole file first, as the application does before it shows
        // anything; the qualities after every batch, or once at the end.
        long attached = 0;
        long qualityNanos = 0;
        int read;
        do {
            read = VRXJNI.Ace_ReadContigBatch(ace);
            if (perBatch || read == -1) {
                long before = System.nanoTime();
                attached += VRXJNI.Ace_GetReadQuality(ace, qualityPath);
                qualityNanos += System.nanoTime() - before;
            }
        } while (read != -1);
        add(attached);
        long qualities = System.nanoTime();
        int contigs = VRXJNI.Ace_size(ace);
        for (int c = 0; c < contigs; c++) {
            contig(ace, c);
        }
        VRXJNI.Ace_Close(ace);
        long end = System.nanoTime();
        phaseNanos[0] = qualities - start - qualityNanos;
        phaseNanos[1] = qualityNanos;
        phaseNanos[2] = end - qualities;
        return contigs;
    }

    private void contig(long ace, int c) {
        String name = VRXJNI.Ace_GetContigName(ace, c);
        add(name == null ? 0 : name.hashCode());
        int reads = VRXJNI.Ace_GetNumReads(ace, c);
        int columns = VRXJNI.Ace_GetContigSize(ace, c);
        add(reads);
        add(columns);

        VRXJNI.Ace_ComputeCoverage(ace, c);
        fetch(ace, VRXJNI::Ace_GetCoverage, columns);
        VRXJNI.Ace_ComputeQuality(ace, c);
        fetch(ace, VRXJNI::Ace_GetQuality, columns);
        VRXJNI.Ace_ComputeHQDescrepency(ace, c);
        fetch(ace, VRXJNI::Ace_GetHQDescrepency, columns);
        VRXJNI.Ace_ComputeWGSBACCoverage(ace, c);
        fetch(ace, VRXJNI::Ace_GetWGSCoverage, columns);
        fetch(ace, VRXJNI::Ace_GetBACCoverage, columns);
        VRXJNI.Ace_ComputeTemplateCoverage(ace, c);
        fetch(ace, VRXJNI::Ace_GetTemplateCoverage, columns);
        VRXJNI.Ace_ComputeTemplateSpan(ace, c);
        fetch(ace, VRXJNI::Ace_GetTemplateSpan, columns);
        VRXJNI.Ace_ComputeBadTemplateCoverage(ace, c);
        fetch(ace, VRXJNI::Ace_GetBadTemplateCoverage, columns);

        VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, c);
        int bad = VRXJNI.Ace_GetNumBadTemplates(ace);
        fetch(ace, VRXJNI::Ace_GetRStart1, bad);
        fetch(ace, VRXJNI::Ace_GetREnd1, bad);
        fetch(ace, VRXJNI::Ace_GetRStart2, bad);
        fetch(ace, VRXJNI::Ace_GetREnd2, bad);

        // The aligned characters are asked one column at a time when a user
        // points at it; one column per contig stands for that here.
        int middle = columns / 2;
        String under = VRXJNI.Ace_GetAlignedCharacters(ace, c, middle, middle, middle);
        add(under == null ? 0 : under.hashCode());
        for (int r = 0; r < reads; r++) {
            add(VRXJNI.Ace_GetAlignedCharacter(ace, c, r, middle));
        }
    }

    /** Elements 0..length-1, as the application reads an array. */
    private void fetch(long ace, Getter getter, int length) {
        long sum = 0;
        for (int i = 0; i < length; i++) {
            sum = sum * 31 + getter.get(ace, i);
        }
        elements += length;
        add(sum);
    }

    private void add(long value) {
        checksum = checksum * 1_000_003L ^ value;
    }
}
