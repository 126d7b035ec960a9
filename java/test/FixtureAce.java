import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;

/**
 * A plain reading of a well-formed ACE fixture, independent of the library:
 * the AS counts and, per contig, name, consensus, BQ values, read placements
 * and read bases; and the records of a per-read quality file. It expects the usual layout (sections separated by blank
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
        final List<Character> complements = new ArrayList<>();
        final List<String> readNames = new ArrayList<>();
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

        /**
         * Per column, the read bases of quality 20 or more that differ from the
         * consensus, letter case aside. A read takes the values of its name,
         * one per non-pad base, in reverse order when it is complemented; its
         * pads take 0. Each named read must have one value per non-pad base.
         */
        int[] hqDiscrepancies(Map<String, List<Integer>> qualities) {
            int[] discrepancies = new int[consensus.length()];
            for (int r = 0; r < reads.size(); r++) {
                int[] values = paddedQualities(reads.get(r), qualities.get(readNames.get(r)), complements.get(r) == 'C');
                for (int k = 0; k < values.length; k++) {
                    int column = starts.get(r) + k - 1;
                    if (column >= 0 && column < discrepancies.length && values[k] > 19
                            && upper(reads.get(r).charAt(k)) != upper(consensus.charAt(column))) {
                        discrepancies[column]++;
                    }
                }
            }
            return discrepancies;
        }

        private static int[] paddedQualities(CharSequence read, List<Integer> values, boolean reversed) {
            if (values == null || values.size() != read.chars().filter(ch -> ch != '*').count()) {
                throw new IllegalStateException("fixture read without one value per base");
            }
            int[] padded = new int[read.length()];
            int next = reversed ? values.size() - 1 : 0;
            for (int k = 0; k < padded.length; k++) {
                if (read.charAt(k) != '*') {
                    padded[k] = values.get(next);
                    next += reversed ? -1 : 1;
                }
            }
            return padded;
        }

        private static char upper(char c) {
            return c >= 'a' && c <= 'z' ? (char) (c - 'a' + 'A') : c;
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

    /** The fixtures in the usual layout, which {@link #read} takes. */
    static Stream<String> wellFormed() {
        return Stream.of(
            "biopython/consed_sample.ace", "biopython/contig1.ace", "biopython/seq.cap.ace",
            "bioperl/27-contig_Newbler.ace", "bioperl/acefile.ace.1", "bioperl/assembly_with_singlets.ace",
            "bioperl/singlet_w_CT.ace", "bioperl/consed_project/test_project.fasta.screen.ace.1",
            "bioperl/consed_project/test_project.fasta.screen.ace.2", "jillion/fluSample.ace",
            "jillion/sample.ace", "jillion/invalidAceFileWithDash.ace",
            "ugene/BL060C3.ace", "ugene/K26.ace");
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
                contig.complements.add(words[2].charAt(0));
            } else if (line.startsWith("RD ")) {
                contig.reads.add(new StringBuilder());
                contig.readNames.add(words[1]);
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

    /** The records of a per-read quality file: read name to its values in file order. */
    static Map<String, List<Integer>> readQualities(String relative) throws IOException {
        Map<String, List<Integer>> records = new HashMap<>();
        List<Integer> values = null;
        for (String line : TestFiles.fixtureLines(relative)) {
            if (line.startsWith(">")) {
                values = new ArrayList<>();
                records.put(line.substring(1).trim().split("\\s+")[0], values);
            } else if (values != null && !line.trim().isEmpty()) {
                for (String word : line.trim().split("\\s+")) {
                    values.add(Integer.parseInt(word));
                }
            }
        }
        return records;
    }
}
