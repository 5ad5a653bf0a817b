package probe;

import java.util.ArrayList;
import java.util.List;

/** Loads the library as the app would, and notes the calls that reach the stand-ins. */
public class Probe {
    private static final List<String> calls = new ArrayList<>();

    public static void load(String library) { System.load(library); }

    public static void note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.add(method + List.of(arguments));
    }

    /** The oldest call, as "name[argument, argument]", or null. */
    public static String takeCall() { return calls.isEmpty() ? null : calls.remove(0); }

    public static void fail() { throw new IllegalStateException(); }

    public static Probe nobody() { return null; }
}
