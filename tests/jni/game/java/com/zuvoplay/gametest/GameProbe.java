package com.zuvoplay.gametest;

import com.zuvoplay.standin.Recorder;

/**
 * Static methods for the call helpers' overloads that no game flow uses, one per signature, each
 * recorded like the stand-in's methods; and a method that answers a null string.
 */
public final class GameProbe {
    private GameProbe() {}

    public static String nothing() {
        Recorder.record("GameProbe.nothing");
        return null;
    }

    public static void textAndFlag(String text, boolean flag) {
        Recorder.record("GameProbe.textAndFlag", text, flag);
    }

    public static void textAndLong(String text, long value) {
        Recorder.record("GameProbe.textAndLong", text, value);
    }

    public static void longValue(long value) {
        Recorder.record("GameProbe.longValue", value);
    }

    public static void intValue(int value) {
        Recorder.record("GameProbe.intValue", value);
    }

    public static void floatValue(float value) {
        Recorder.record("GameProbe.floatValue", value);
    }

    public static int textAndFlagCount(String text, boolean flag) {
        return Recorder.recordInt("GameProbe.textAndFlagCount", text, flag);
    }

    public static float fraction() {
        Recorder.record("GameProbe.fraction");
        return 0.25f;
    }

    public static boolean ready() {
        return Recorder.recordBoolean("GameProbe.ready");
    }

    public static boolean odd(int value) {
        Recorder.record("GameProbe.odd", value);
        return (value & 1) == 1;
    }
}
