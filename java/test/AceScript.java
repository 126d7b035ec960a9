/**
 * Drives one Ace through VRXJNI from the command line, for tests that need the
 * library's own standard output and error or the process exit status. Each
 * argument is one step; steps with a result print "step=result" on a line.
 *
 *   open:PATH  batch  close  qual:PATH  badcov:C  span:C  endpoints:C  nbad
 */
public final class AceScript {
    private AceScript() {
    }

    public static void main(String[] args) {
        long ace = VRXJNI.new_Ace();
        for (String step : args) {
            int colon = step.indexOf(':');
            String name = colon < 0 ? step : step.substring(0, colon);
            String argument = colon < 0 ? "" : step.substring(colon + 1);
            switch (name) {
                case "open": report(name, VRXJNI.Ace_Open(ace, argument)); break;
                case "batch": report(name, VRXJNI.Ace_ReadContigBatch(ace)); break;
                case "close": VRXJNI.Ace_Close(ace); break;
                case "qual": report(name, VRXJNI.Ace_GetReadQuality(ace, argument)); break;
                case "badcov": VRXJNI.Ace_ComputeBadTemplateCoverage(ace, Integer.parseInt(argument)); break;
                case "span": VRXJNI.Ace_ComputeTemplateSpan(ace, Integer.parseInt(argument)); break;
                case "endpoints": VRXJNI.Ace_ComputeBadTemplateEndPoints(ace, Integer.parseInt(argument)); break;
                case "nbad": report(name, VRXJNI.Ace_GetNumBadTemplates(ace)); break;
                default: throw new IllegalArgumentException("unknown step " + step);
            }
        }
        VRXJNI.delete_Ace(ace);
    }

    private static void report(String step, int result) {
        System.out.println(step + "=" + result);
        System.out.flush();
    }
}
