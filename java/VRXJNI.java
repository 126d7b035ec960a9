/**
 * Native entry points of libOrbisk.
 *
 * An assembly is held on the native side by an {@code Ace} object; Java keeps
 * only its handle, a {@code long} returned by {@link #new_Ace()} and released
 * with {@link #delete_Ace(long)}. Every {@code Ace_} method takes that handle
 * first. A handle of 0 stands for no object: every method then returns at once
 * with its "none" result (0 from {@code Ace_Open}, -1 from the other int
 * methods, '#' from {@code Ace_GetAlignedCharacter}, null from the string
 * methods, nothing from the void ones). A null path gives 0.
 *
 * {@code Ace_Open} returns the read count of the file's AS line, or -1 when
 * there is no assembly to read: the file cannot be opened, it is not an ACE
 * file (its first line is not an AS line), its AS line announces more
 * contigs than can be held, this Ace has opened a file before, or the open
 * ran out of memory.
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
 * with the per-contig methods for the contigs read so far after each batch;
 * Ace_GetReadQuality before Ace_ComputeHQDescrepency and
 * Ace_GetAlignedCharacter; Ace_ComputeBadTemplateCoverage or
 * Ace_ComputeTemplateSpan before Ace_ComputeBadTemplateEndPoints; Ace_Close;
 * delete_Ace.
 *
 * The library is not reentrant: one thread at a time may read files.
 */
public class VRXJNI {
    static {
        System.loadLibrary("Orbisk");
    }

    private VRXJNI() {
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
