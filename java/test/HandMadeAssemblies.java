/**
 * Small assemblies whose per-column arrays are worked out by hand below.
 *
 * Contig 0, "ctgA", consensus ACGT*ACGTA (columns 0..9):
 *   r1        U start 1  ACGT*ACG   columns 0..7
 *   gnl|ti|2  C start 3  GTTCGT     columns 2..7
 *   r3        U start 6  ACGTx      columns 5..9
 * Contig 1, "ctgQ", consensus ACGTACGT** with 8 BQ values and no reads.
 * Contig 2, "ctgT", 1400 columns, four templates:
 *   tB: b1 C start 100 (500 bases), b2 U start 900 (450 bases): wrongly oriented
 *   tA: a1 U start 100 (500 bases), a2 U start 900 (450 bases): wrongly oriented
 *   tC: c1 C start 100 (500 bases), c2 C start 900 (450 bases): wrongly oriented
 *   tG: g1 U start 1 (100 bases), g2 C start 500 (100 bases): properly oriented
 *   Templates are listed in hash-bucket order: tA (66), tB (67), tC (68), tG (72).
 * Contig 3, "ctgE", an empty consensus.
 */
final class HandMadeAssemblies {
    private HandMadeAssemblies() {
    }

    static final int READS = 11;
    static final int CTG_A = 0;
    static final int CTG_Q = 1;
    static final int CTG_T = 2;
    static final int CTG_E = 3;

    static String arrays() {
        AceText text = new AceText();
        text.contig("ctgA", "ACGT*ACGTA").qualities(30, 31, 32, 33, 34, 35, 36, 37, 38)
            .read("r1", 'U', 1, "ACGT*ACG")
            .read("gnl|ti|2", 'C', 3, "GTTCGT")
            .read("r3", 'U', 6, "ACGTx");
        text.contig("ctgQ", "ACGTACGT**").qualities(10, 11, 12, 13, 14, 15, 16, 17);
        String t = AceText.bases(1400);
        text.contig("ctgT", t)
            .read("b1", 'C', 100, t.substring(99, 599), "CHROMAT_FILE: b1 TEMPLATE: tB DIRECTION: fwd")
            .read("b2", 'U', 900, t.substring(899, 1349), "CHROMAT_FILE: b2 TEMPLATE: tB DIRECTION: rev")
            .read("a1", 'U', 100, t.substring(99, 599), "CHROMAT_FILE: a1 TEMPLATE: tA DIRECTION: fwd")
            .read("a2", 'U', 900, t.substring(899, 1349), "CHROMAT_FILE: a2 TEMPLATE: tA DIRECTION: rev")
            .read("c1", 'C', 100, t.substring(99, 599), "CHROMAT_FILE: c1 TEMPLATE: tC DIRECTION: fwd")
            .read("c2", 'C', 900, t.substring(899, 1349), "CHROMAT_FILE: c2 TEMPLATE: tC DIRECTION: rev")
            .read("g1", 'U', 1, t.substring(0, 100), "CHROMAT_FILE: g1 TEMPLATE: tG DIRECTION: fwd")
            .read("g2", 'C', 500, t.substring(499, 599), "CHROMAT_FILE: g2 TEMPLATE: tG DIRECTION: rev");
        text.contig("ctgE", "");
        return text.text();
    }

    /** Qualities of ctgA's reads, one value per unpadded base, in read order before complementing. */
    static String qualities() {
        return ">r1\n20 20 20 20 20 20 20\n"
             + ">gnl|ti|2 reversed onto the C read\n10 20 30 40 50 60\n"
             + ">r3\n20 20 20 20 0\n";
    }

    static final int[] CTG_A_COVERAGE = {1, 1, 2, 2, 2, 3, 3, 3, 1, 1};
    static final int[] CTG_A_WGS = {0, 0, 1, 1, 1, 1, 1, 1, 0, 0};
    static final int[] CTG_A_BAC = {1, 1, 1, 1, 1, 2, 2, 2, 1, 1};
    static final int[] CTG_A_QUALITY = {30, 31, 32, 33, 0, 34, 35, 36, 37, 38};
    // gnl|ti|2 holds 60 50 40 30 20 10 and differs from the consensus at
    // columns 4 (40), 5 (30), 6 (20) and 7 (10, not high quality).
    static final int[] CTG_A_HQ_DISCREPANCY = {0, 0, 0, 0, 1, 1, 1, 0, 0, 0};
    static final int[] CTG_Q_QUALITY = {10, 11, 12, 13, 14, 15, 16, 17};

    /** The expected array of ctgT: value inside [from, to], 0 elsewhere. */
    static int[] ctgT(int from, int to, int value) {
        int[] array = new int[1400];
        for (int i = from; i <= to; i++) {
            array[i] = value;
        }
        return array;
    }
}
