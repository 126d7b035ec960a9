import java.io.IOException;
import java.util.ArrayList;
import java.util.List;

/**
 * A plain reading of a well-formed ACE fixture, independent of the library:
 * the AS counts and, per contig, name, consensus, BQ values, read placements
 * and read bases. It expects the usual layout (sections separated by blank
 * lines, one DS line per read).
 */
final class FixtureAce {
    int asContigs;
    int asReads;
    final List<Contig> contigs = new ArrayList<>();

    static final class Contig {
        String name;
        final StringBuilder consensus = new StringBuilder();
        final List<Integer> bq = new ArrayList<>();
        final List<Integer> starts = new ArrayList<>();
        final List<StringBuilder> reads = new ArrayList<>();

        /** Reads covering each column, by align start and padded length. */
        int[] coverage() {
            int[] coverage = new int[consensus.length()];
            for (int r = 0; r < reads.size(); r++) {
                for (int k = 0; k < reads.get(r).length(); k++) {
                    int column = starts.get(r) + k - 1;
                    if (column >= 0 && column < coverage.length) {
                        coverage[column]++;
                    }
                }
            }
            return coverage;
        }

        /** The BQ values spread over the non-pad columns, 0 at pads. */
        int[] quality() {
            List<Integer> values = new ArrayList<>();
            int next = 0;
            for (int c = 0; c < consensus.length() && next < bq.size(); c++) {
                values.add(consensus.charAt(c) == '*' ? 0 : bq.get(next++));
            }
            return values.stream().mapToInt(Integer::intValue).toArray();
        }
    }

    static FixtureAce read(String relative) throws IOException {
        FixtureAce ace = new FixtureAce();
        String[] lines = TestFiles.fixtureLines(relative);
        String[] as = lines[0].trim().split("\\s+");
        ace.asContigs = Integer.parseInt(as[1]);
        ace.asReads = Integer.parseInt(as[2]);
        Contig contig = null;
        String section = "";
        for (int i = 1; i < lines.length; i++) {
            String line = lines[i];
            String[] words = line.trim().split("\\s+");
            if (line.startsWith("CO ")) {
                contig = new Contig();
                contig.name = words[1];
                ace.contigs.add(contig);
                section = "consensus";
            } else if (contig == null) {
                continue;
            } else if (line.trim().isEmpty()) {
                section = "";
            } else if (line.equals("BQ")) {
                section = "bq";
            } else if (line.startsWith("AF ")) {
                contig.starts.add(Integer.parseInt(words[3]));
            } else if (line.startsWith("RD ")) {
                contig.reads.add(new StringBuilder());
                section = "read";
            } else if (section.equals("consensus")) {
                contig.consensus.append(line);
            } else if (section.equals("bq")) {
                for (String word : words) {
                    contig.bq.add(Integer.parseInt(word));
                }
            } else if (section.equals("read")) {
                contig.reads.get(contig.reads.size() - 1).append(line);
            }
        }
        return ace;
    }
}
