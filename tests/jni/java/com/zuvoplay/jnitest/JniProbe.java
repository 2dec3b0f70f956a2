package com.zuvoplay.jnitest;

/** Static methods of every signature kind for the JNI tests, and a look at the Java side's threads. */
public final class JniProbe {
    private static String remembered = "";

    private JniProbe() {}

    public static int add(int a, int b) {
        return a + b;
    }

    public static boolean negate(boolean value) {
        return !value;
    }

    public static float half(float value) {
        return value / 2;
    }

    public static String describeLong(String text, long value) {
        return text + value;
    }

    public static String echo(String text) {
        return text;
    }

    public static String describe(String text, int number, boolean flag, float fraction) {
        return text + "|" + number + "|" + flag + "|" + fraction;
    }

    /** The UTF-16 code units of `text` in hex, e.g. "d834 dd1e"; "null" for a null string. */
    public static String units(String text) {
        if (text == null) return "null";
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < text.length(); ++i) {
            if (i > 0) out.append(' ');
            out.append(Integer.toHexString(text.charAt(i)));
        }
        return out.toString();
    }

    /** A string made of the given UTF-16 code units, so a test can build one without our converter. */
    public static String fromUnits(int first, int second, int third) {
        return new String(new char[] {(char) first, (char) second, (char) third});
    }

    public static synchronized void remember(String text) {
        remembered = text;
    }

    public static synchronized String remembered() {
        return remembered;
    }

    public static String thrower(String message) {
        throw new IllegalStateException(message);
    }

    public static String currentThreadName() {
        return Thread.currentThread().getName();
    }

    /** Whether a live Java thread has this name. */
    public static boolean threadAlive(String name) {
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (thread.getName().equals(name)) return true;
        }
        return false;
    }
}
