import java.util.Locale;

/**
 * Reads an ACE file batch by batch through libOrbisk and prints one line per
 * contig: index, name, padded size and read count. Given a per-read quality
 * file as well, it loads the qualities after each batch and adds the mean read
 * coverage, the mean template coverage, the number of columns covered by
 * wrongly oriented templates, the number of high-quality discrepancies and the
 * number of wrongly oriented templates. Fields are separated by TABs, under a
 * header line that names them.
 *
 * It fails loudly: a file that cannot be opened or is not an ACE file (an
 * empty file, a text whose first line is not an AS line), a quality file that
 * cannot be read, and an ACE file that holds no contig each end it with one
 * line on standard error and exit status 1.
 *
 * Usage: java -Djava.library.path=DIR OrbiskExample ACE [QUAL]
 */
public final class OrbiskExample {
    private static final String COLUMNS = "index\tname\tpadded_size\treads";
    private static final String QUALITY_COLUMNS = "\tmean_coverage\tmean_template_coverage"
        + "\tbad_template_columns\thq_discrepancies\tbad_templates";

    private OrbiskExample() {
    }

    public static void main(String[] args) {
        if (args.length < 1 || args.length > 2) {
            System.err.println("usage: OrbiskExample ACE [QUAL]");
            System.exit(2);
        }
        String acePath = args[0];
        String qualityPath = args.length == 2 ? args[1] : null;

        long ace = VRXJNI.new_Ace();
        String failure;
        try {
            failure = printContigs(ace, acePath, qualityPath);
        } finally {
            VRXJNI.delete_Ace(ace);
        }
        if (failure != null) {
            System.err.println("OrbiskExample: " + failure);
            System.exit(1);
        }
    }

    /** Prints every contig of the file; returns what went wrong, or null. */
    private static String printContigs(long ace, String acePath, String qualityPath) {
        // -1: the file is missing or unreadable, or it is not an ACE file.
        if (VRXJNI.Ace_Open(ace, acePath) < 0) {
            return "cannot open " + acePath + " as an ACE file";
        }
        int printed = 0;
        boolean headerPrinted = false;
        boolean ended = false;
        while (!ended) {
            ended = VRXJNI.Ace_ReadContigBatch(ace) == -1;
            // -1: the file could not be read, and the arrays would hold placeholders.
            if (qualityPath != null && VRXJNI.Ace_GetReadQuality(ace, qualityPath) < 0) {
                return "cannot read the quality file " + qualityPath;
            }
            if (ended && printed == 0 && !holdsAContig(ace)) {
                return acePath + " holds no contig";
            }
            if (!headerPrinted) {
                System.out.println(qualityPath == null ? COLUMNS : COLUMNS + QUALITY_COLUMNS);
                headerPrinted = true;
            }
            printed = printReadContigs(ace, printed, ended, qualityPath != null);
        }
        VRXJNI.Ace_Close(ace);
        return null;
    }

    /** Whether any contig slot was filled from a CO record: it has a name or columns. */
    private static boolean holdsAContig(long ace) {
        for (int c = 0; c < VRXJNI.Ace_size(ace); c++) {
            String name = VRXJNI.Ace_GetContigName(ace, c);
            if ((name != null && !name.isEmpty()) || VRXJNI.Ace_GetContigSize(ace, c) > 0) {
                return true;
            }
        }
        return false;
    }

    /**
     * Prints the contigs from index {@code first} on that the batches have read:
     * those with a name, or all of them once the file has ended. Returns the
     * index of the first contig not printed.
     */
    private static int printReadContigs(long ace, int first, boolean ended, boolean withQualities) {
        int contigs = VRXJNI.Ace_size(ace);
        int c = first;
        for (; c < contigs; c++) {
            String name = VRXJNI.Ace_GetContigName(ace, c);
            if (!ended && (name == null || name.isEmpty())) {
                break;
            }
            StringBuilder line = new StringBuilder();
            line.append(c).append('\t').append(name)
                .append('\t').append(VRXJNI.Ace_GetContigSize(ace, c))
                .append('\t').append(VRXJNI.Ace_GetNumReads(ace, c));
            if (withQualities) {
                appendAnalyses(ace, c, line);
            }
            System.out.println(line);
        }
        System.out.flush();
        return c;
    }

    private static void appendAnalyses(long ace, int c, StringBuilder line) {
        int columns = VRXJNI.Ace_GetContigSize(ace, c);

        VRXJNI.Ace_ComputeCoverage(ace, c);
        VRXJNI.Ace_ComputeTemplateCoverage(ace, c);
        VRXJNI.Ace_ComputeBadTemplateCoverage(ace, c);
        VRXJNI.Ace_ComputeHQDescrepency(ace, c);
        long coverage = 0;
        long templateCoverage = 0;
        int badTemplateColumns = 0;
        long discrepancies = 0;
        for (int i = 0; i < columns; i++) {
            coverage += Math.max(0, VRXJNI.Ace_GetCoverage(ace, i));
            templateCoverage += Math.max(0, VRXJNI.Ace_GetTemplateCoverage(ace, i));
            badTemplateColumns += VRXJNI.Ace_GetBadTemplateCoverage(ace, i) > 0 ? 1 : 0;
            discrepancies += Math.max(0, VRXJNI.Ace_GetHQDescrepency(ace, i));
        }
        // Uses the template records that ComputeBadTemplateCoverage stored.
        VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, c);
        int badTemplates = VRXJNI.Ace_GetNumBadTemplates(ace);

        line.append('\t').append(mean(coverage, columns))
            .append('\t').append(mean(templateCoverage, columns))
            .append('\t').append(badTemplateColumns)
            .append('\t').append(discrepancies)
            .append('\t').append(badTemplates);
    }

    private static String mean(long sum, int count) {
        return count == 0 ? "NaN" : String.format(Locale.ROOT, "%.2f", (double) sum / count);
    }
}
