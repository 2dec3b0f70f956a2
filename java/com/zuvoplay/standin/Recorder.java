package com.zuvoplay.standin;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The memory of the stand-in classes: every call the native library makes into them, in order, and
 * the answers a test has set for them. Methods are named "Class.method" (for example
 * "AppActivity.checkNet"). Without a set answer a method answers 0, false or empty text. Thread-safe.
 */
public final class Recorder {
    private static final class Call {
        final String method;
        final Object[] arguments;

        Call(String method, Object[] arguments) {
            this.method = method;
            this.arguments = arguments;
        }
    }

    private static final List<Call> calls = new ArrayList<>();
    private static final Map<String, Object> answers = new HashMap<>();
    private static final Map<String, String> failures = new HashMap<>();

    private Recorder() {}

    /** Records one call; throws IllegalStateException when a test asked this method to fail. */
    public static synchronized void record(String method, Object... arguments) {
        calls.add(new Call(method, arguments.clone()));
        String failure = failures.get(method);
        if (failure != null) throw new IllegalStateException(failure);
    }

    /** Every call so far, oldest first, written like the call: AppActivity.addAlarm("life", 2). */
    public static synchronized String[] calls() {
        String[] described = new String[calls.size()];
        for (int i = 0; i < described.length; ++i) described[i] = describe(calls.get(i));
        return described;
    }

    /** The number of calls so far. */
    public static synchronized int callCount() {
        return calls.size();
    }

    /** Argument `index` of call `call` if it is text, else null. */
    public static synchronized String stringArgument(int call, int index) {
        Object argument = calls.get(call).arguments[index];
        return argument instanceof String ? (String) argument : null;
    }

    /** Forgets every call, answer and failure. */
    public static synchronized void clear() {
        calls.clear();
        answers.clear();
        failures.clear();
    }

    /** Sets what `method` answers from now on. */
    public static synchronized void setIntAnswer(String method, int value) {
        answers.put(method, value);
    }

    public static synchronized void setBooleanAnswer(String method, boolean value) {
        answers.put(method, value);
    }

    public static synchronized void setStringAnswer(String method, String value) {
        answers.put(method, value);
    }

    /** The answer set for `method` (or for any key a stand-in looks up), or null; records nothing. */
    public static synchronized Object answerFor(String method) {
        return answers.get(method);
    }

    /** Makes `method` throw an IllegalStateException with `message` from now on. */
    public static synchronized void failWith(String method, String message) {
        failures.put(method, message);
    }

    /** Records one call and answers the int set for `method`. */
    public static synchronized int recordInt(String method, Object... arguments) {
        record(method, arguments);
        Object answer = answers.get(method);
        return answer instanceof Integer ? (Integer) answer : 0;
    }

    /** Records one call and answers the boolean set for `method`. */
    public static synchronized boolean recordBoolean(String method, Object... arguments) {
        record(method, arguments);
        Object answer = answers.get(method);
        return answer instanceof Boolean && (Boolean) answer;
    }

    /** Records one call and answers the text set for `method`. */
    public static synchronized String recordString(String method, Object... arguments) {
        record(method, arguments);
        Object answer = answers.get(method);
        return answer instanceof String ? (String) answer : "";
    }

    private static String describe(Call call) {
        StringBuilder out = new StringBuilder(call.method).append('(');
        for (int i = 0; i < call.arguments.length; ++i) {
            if (i > 0) out.append(", ");
            Object argument = call.arguments[i];
            if (argument instanceof String) {
                out.append('"').append(argument).append('"');
            } else {
                out.append(argument);
            }
        }
        return out.append(')').toString();
    }
}
