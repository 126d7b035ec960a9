/** Reads a per-column array from Java element by element, as applications do. */
final class AceArrays {
    private AceArrays() {
    }

    /** One of the Ace_Get methods of an array. */
    @FunctionalInterface
    interface Getter {
        int get(long ace, int index);
    }

    /**
     * Elements 0..length-1 of an array, checked to end there: -1 just past the
     * end and before the start.
     */
    static int[] fetch(long ace, Getter getter, int length) {
        int[] values = new int[length];
        for (int i = 0; i < length; i++) {
            values[i] = getter.get(ace, i);
        }
        if (getter.get(ace, length) != -1 || getter.get(ace, -1) != -1) {
            throw new AssertionError("array does not end after " + length + " elements");
        }
        return values;
    }
}
