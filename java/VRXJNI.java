/**
 * Native entry points of libOrbisk.
 *
 * An assembly is held on the native side by an {@code Ace} object; Java keeps
 * only its handle, a {@code long} returned by {@link #new_Ace()} and released
 * with {@link #delete_Ace(long)}. Every {@code Ace_} method takes that handle
 * first. A handle of 0 stands for no object: every method then returns at once
 * with its "none" result (0 from {@code Ace_Open}, -1 from the other int
 * methods, '#' from {@code Ace_GetAlignedCharacter}, null from the string
 * methods, nothing from the void ones). A null path gives 0, from
 * {@code Ace_Open} and {@code Ace_GetReadQuality} alike: a check for a failed
 * open with {@code < 0} lets the handle 0 and a null path through.
 *
 * What each method returns (c is a contig index from 0 to Ace_size - 1, i an
 * element index; an index outside its range gives the "none" result):
 * <ul>
 * <li>{@code new_Ace}: the handle of a new Ace; 0 when it ran out of memory.
 *     {@code delete_Ace}: nothing; the handle 0 is ignored.
 * <li>{@code Ace_Open}: the read count of the file's AS line, or -1 when there
 *     is no assembly to read: the file cannot be opened, it is not an ACE file
 *     (its first line is not an AS line), its AS line announces more contigs
 *     than can be held, this Ace has opened a file before, or the open ran out
 *     of memory. Standard error says which.
 * <li>{@code Ace_size} and {@code Ace_ContigNum}: the same number, the contigs
 *     the AS line announced (0 before Ace_Open); a contig that no batch has
 *     read yet answers as an empty one: no name (""), 0 columns, 0 reads.
 * <li>{@code Ace_ReadContigBatch}: the read count of the batch just read when
 *     it exceeds 249; -1 when the file has ended, and the contigs of that last
 *     batch are read all the same, so query them after the -1 too. -1 also
 *     before Ace_Open and after the end or Ace_Close. A cut or damaged file
 *     ends with -1 as a whole one does; only standard error tells them apart.
 *     {@code Ace_Close}: nothing.
 * <li>{@code Ace_GetNumReads}, {@code Ace_GetContigSize}: the reads and the
 *     padded columns of contig c; -1 for a bad c. {@code Ace_GetContigName}:
 *     its name; null for a bad c.
 * <li>{@code Ace_GetReadQuality}: the number of reads that this call gave
 *     quality values from the file (reads of contigs read since the previous
 *     call; 0 when the file names none of them); -1 when the file cannot be
 *     opened: the reads then get placeholder values, so the arrays stay
 *     usable.
 * <li>{@code Ace_GetAlignedCharacter}: the character of a read at a column:
 *     the base as stored inside the read's quality trim, '-' for a base outside
 *     it, '%' for an 'X'-masked base outside it, '.' off the read, '@' for a
 *     column at or beyond the contig's end, '#' for a bad read index or c.
 *     {@code Ace_GetAlignedCharacters}: one character per read overlapping the
 *     columns from..to-1 (its base at the column, or a blank); "" for a bad c.
 * <li>{@code Ace_Compute...}: nothing; they fill the arrays that the matching
 *     {@code Ace_Get...} read, one element per padded column of contig c.
 *     {@code Ace_GetCoverage}, {@code Ace_GetTemplateCoverage},
 *     {@code Ace_GetBadTemplateCoverage}, {@code Ace_GetTemplateSpan},
 *     {@code Ace_GetQuality}, {@code Ace_GetHQDescrepency},
 *     {@code Ace_GetWGSCoverage}, {@code Ace_GetBACCoverage}: element i of the
 *     array, -1 outside it.
 * <li>{@code Ace_GetNumBadTemplates}: the wrongly oriented templates that the
 *     last Ace_ComputeBadTemplateEndPoints found (also listed on standard
 *     output); {@code Ace_GetRStart1}, {@code Ace_GetREnd1},
 *     {@code Ace_GetRStart2}, {@code Ace_GetREnd2}: the first and last column
 *     of template i's read 1 and read 2, each in its read's own direction; -1
 *     outside 0 to Ace_GetNumBadTemplates - 1.
 * </ul>
 * A native operation that runs out of memory writes one line on standard
 * error naming the method and gives -1 (or its "none" result: null from
 * {@code Ace_GetAlignedCharacters}, which gives "" for a window without
 * reads).
 *
 * {@code Ace_GetReadQuality} returns -1 when the quality file cannot be
 * opened, a path that no file name spells included; the contigs' qualities
 * and trims are prepared all the same, with placeholder values.
 *
 * Calling order: new_Ace; Ace_Open; Ace_ReadContigBatch until it returns -1,
 * with the per-contig methods for the contigs read so far after each batch,
 * the -1 included; Ace_GetReadQuality before Ace_ComputeHQDescrepency and
 * Ace_GetAlignedCharacter; Ace_ComputeBadTemplateCoverage or
 * Ace_ComputeTemplateSpan before Ace_ComputeBadTemplateEndPoints; Ace_Close;
 * delete_Ace.
 *
 * The library: libOrbisk.so, found on java.library.path, or loaded by the
 * application itself with System.load before the first use of this class.
 *
 * The library is not reentrant: one thread at a time may read files.
 */
public class VRXJNI {
    static {
        // An application may have loaded the library itself with System.load;
        // only when it has not is it looked for on java.library.path.
        if (!libraryLoaded()) {
            try {
                System.loadLibrary("Orbisk");
            } catch (UnsatisfiedLinkError notFound) {
                // One error that says what to do, with the JVM's reason behind it.
                String file = System.mapLibraryName("Orbisk");
                throw new UnsatisfiedLinkError(file + " (the library \"Orbisk\") is not loaded: start"
                    + " Java with -Djava.library.path=DIR, DIR holding " + file + ", or call"
                    + " System.load(\"/path/to/" + file + "\") before the first use of VRXJNI ("
                    + notFound.getMessage() + ")");
            }
        }
    }

    private VRXJNI() {
    }

    /** Whether the native methods are bound already: delete_Ace does nothing for the handle 0. */
    private static boolean libraryLoaded() {
        try {
            delete_Ace(0);
            return true;
        } catch (UnsatisfiedLinkError notBound) {
            return false;
        }
    }

    // Object life, reading, counts and names.
    public static native long new_Ace();
    public static native void delete_Ace(long ace);
    public static native int Ace_size(long ace);
    public static native int Ace_ContigNum(long ace);
    public static native int Ace_Open(long ace, String path);
    public static native int Ace_ReadContigBatch(long ace);
    public static native void Ace_Close(long ace);
    public static native int Ace_GetNumReads(long ace, int contig);
    public static native int Ace_GetContigSize(long ace, int contig);
    public static native String Ace_GetContigName(long ace, int contig);

    // Read qualities and aligned read characters.
    public static native int Ace_GetReadQuality(long ace, String path);
    public static native char Ace_GetAlignedCharacter(long ace, int contig, int read, int column);
    public static native String Ace_GetAlignedCharacters(long ace, int contig, int from, int to, int column);

    // Per-column arrays: Compute for one contig, then Get element by element (-1 outside).
    public static native void Ace_ComputeTemplateCoverage(long ace, int contig);
    public static native int Ace_GetTemplateCoverage(long ace, int index);
    public static native void Ace_ComputeBadTemplateCoverage(long ace, int contig);
    public static native int Ace_GetBadTemplateCoverage(long ace, int index);
    public static native void Ace_ComputeTemplateSpan(long ace, int contig);
    public static native int Ace_GetTemplateSpan(long ace, int index);
    public static native void Ace_ComputeCoverage(long ace, int contig);
    public static native int Ace_GetCoverage(long ace, int index);
    public static native void Ace_ComputeQuality(long ace, int contig);
    public static native int Ace_GetQuality(long ace, int index);
    public static native void Ace_ComputeHQDescrepency(long ace, int contig);
    public static native int Ace_GetHQDescrepency(long ace, int index);

    // End points of wrongly oriented templates.
    public static native void Ace_ComputeBadTemplateEndPoints(long ace, int contig);
    public static native int Ace_GetNumBadTemplates(long ace);
    public static native int Ace_GetRStart1(long ace, int index);
    public static native int Ace_GetRStart2(long ace, int index);
    public static native int Ace_GetREnd1(long ace, int index);
    public static native int Ace_GetREnd2(long ace, int index);

    // Read depth split into WGS and BAC reads.
    public static native void Ace_ComputeWGSBACCoverage(long ace, int contig);
    public static native int Ace_GetBACCoverage(long ace, int index);
    public static native int Ace_GetWGSCoverage(long ace, int index);
}
