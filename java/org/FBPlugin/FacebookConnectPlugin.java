package org.FBPlugin;

import com.zuvoplay.standin.Recorder;

/**
 * Stand-in for the Facebook plug-in's connect class: login, status and requests, each recorded
 * (see Recorder), and the native callbacks the library exports to the plug-in.
 *
 * <p>Like the device's plug-in it answers from a thread of its own, after the call has returned, and
 * only what a test has scripted through Recorder's answers: an int answer for
 * "FacebookConnectPlugin.login" is the error of the login event the plug-in then reports; a text
 * answer for "FacebookConnectPlugin.request PATH" is the Graph reply to a request at PATH (a
 * request without one is never answered).
 */
public final class FacebookConnectPlugin {
    private static final FacebookConnectPlugin instance = new FacebookConnectPlugin();

    private FacebookConnectPlugin() {}

    /** The plug-in object on which the native callbacks are called. */
    public static FacebookConnectPlugin getInstance() {
        return instance;
    }

    // Native callbacks exported by the library.
    public native void nativeCallback(int id, String json);

    public native void nativeNotifyObserver(int event, int error);

    public native void nativeAutoLoginedNotifyObserver();

    public static void login(int id, String text) {
        Recorder.record("FacebookConnectPlugin.login", id, text);
        Object error = Recorder.answerFor("FacebookConnectPlugin.login");
        if (error instanceof Integer) answerLater(() -> instance.nativeNotifyObserver(id, (Integer) error));
    }

    public static void logout(int id) {
        Recorder.record("FacebookConnectPlugin.logout", id);
    }

    public static boolean isLogin() {
        return Recorder.recordBoolean("FacebookConnectPlugin.isLogin");
    }

    public static String getStatus(int id) {
        return Recorder.recordString("FacebookConnectPlugin.getStatus", id);
    }

    public static void request(int id, String path, String params) {
        Recorder.record("FacebookConnectPlugin.request", id, path, params);
        Object reply = Recorder.answerFor("FacebookConnectPlugin.request " + path);
        if (reply instanceof String) answerLater(() -> instance.nativeCallback(id, (String) reply));
    }

    private static void answerLater(Runnable answer) {
        Thread thread = new Thread(answer, "facebook-plugin");
        thread.setDaemon(true);
        thread.start();
    }
}
