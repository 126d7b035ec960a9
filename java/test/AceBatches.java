import java.util.ArrayList;
import java.util.List;

/** Reads an opened assembly batch by batch to its end, as applications do. */
final class AceBatches {
    private AceBatches() {
    }

    /** The result of each Ace_ReadContigBatch call, up to and including the first -1 (at most 1000 calls). */
    static List<Integer> readAll(long ace) {
        List<Integer> results = new ArrayList<>();
        int result;
        do {
            result = VRXJNI.Ace_ReadContigBatch(ace);
            results.add(result);
        } while (result != -1 && results.size() < 1000);
        return results;
    }
}
