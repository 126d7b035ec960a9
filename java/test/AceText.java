import java.util.ArrayList;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.IntStream;

/** Builds small ACE assemblies as text, laid out the way phrap writes them. */
final class AceText {
    private final List<ContigText> contigs = new ArrayList<>();
    private Integer declaredContigs;
    private Integer declaredReads;

    /** Starts a new contig with the given padded consensus ('*' = pad). */
    ContigText contig(String name, String consensus) {
        ContigText contig = new ContigText(this, name, consensus);
        contigs.add(contig);
        return contig;
    }

    /** Overrides the counts of the AS line (by default the real ones). */
    AceText declare(int contigCount, int readCount) {
        declaredContigs = contigCount;
        declaredReads = readCount;
        return this;
    }

    String text() {
        int reads = contigs.stream().mapToInt(c -> c.reads.size()).sum();
        StringBuilder out = new StringBuilder();
        out.append("AS ").append(declaredContigs != null ? declaredContigs : contigs.size())
           .append(' ').append(declaredReads != null ? declaredReads : reads).append("\n\n");
        for (ContigText contig : contigs) {
            contig.append(out);
        }
        return out.toString();
    }

    /** A consensus of the given length cycling through ACGT. */
    static String bases(int length) {
        return IntStream.range(0, length).mapToObj(i -> String.valueOf("ACGT".charAt(i % 4)))
                        .collect(Collectors.joining());
    }

    static final class ContigText {
        private final AceText owner;
        private final String name;
        private final String consensus;
        private int[] qualities;
        private final List<ReadText> reads = new ArrayList<>();

        private ContigText(AceText owner, String name, String consensus) {
            this.owner = owner;
            this.name = name;
            this.consensus = consensus;
        }

        /** The BQ values (one per non-pad column); by default 20 for each. */
        ContigText qualities(int... values) {
            qualities = values;
            return this;
        }

        /** A read placed at the 1-based align start, with its DS text after "DS ". */
        ContigText read(String readName, char complement, int start, String padded, String description) {
            reads.add(new ReadText(readName, complement, start, padded, description));
            return this;
        }

        ContigText read(String readName, char complement, int start, String padded) {
            return read(readName, complement, start, padded, "CHROMAT_FILE: " + readName);
        }

        /** The text of the whole assembly this contig belongs to. */
        String text() {
            return owner.text();
        }

        private void append(StringBuilder out) {
            out.append("CO ").append(name).append(' ').append(consensus.length()).append(' ')
               .append(reads.size()).append(" 1 U\n");
            appendLines(out, consensus);
            out.append("\nBQ\n");
            int[] values = qualities != null ? qualities
                    : consensus.chars().filter(ch -> ch != '*').map(ch -> 20).toArray();
            out.append(IntStream.of(values).mapToObj(Integer::toString).collect(Collectors.joining(" ")))
               .append("\n\n");
            for (ReadText read : reads) {
                out.append("AF ").append(read.name).append(' ').append(read.complement).append(' ')
                   .append(read.start).append('\n');
            }
            out.append("BS 1 ").append(consensus.length()).append(' ')
               .append(reads.isEmpty() ? "none" : reads.get(0).name).append("\n\n");
            for (ReadText read : reads) {
                out.append("RD ").append(read.name).append(' ').append(read.padded.length()).append(" 0 0\n");
                appendLines(out, read.padded);
                out.append("\nQA 1 ").append(read.padded.length()).append(" 1 ")
                   .append(read.padded.length()).append('\n');
                out.append("DS ").append(read.description).append("\n\n");
            }
        }

        private static void appendLines(StringBuilder out, String bases) {
            for (int i = 0; i < bases.length(); i += 50) {
                out.append(bases, i, Math.min(bases.length(), i + 50)).append('\n');
            }
        }
    }

    private static final class ReadText {
        final String name;
        final char complement;
        final int start;
        final String padded;
        final String description;

        ReadText(String name, char complement, int start, String padded, String description) {
            this.name = name;
            this.complement = complement;
            this.start = start;
            this.padded = padded;
            this.description = description;
        }
    }
}
