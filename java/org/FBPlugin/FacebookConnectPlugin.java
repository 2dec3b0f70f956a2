package org.FBPlugin;

import com.zuvoplay.standin.Recorder;

/**
 * Stand-in for the Facebook plug-in's connect class: login, status and requests, each recorded
 * (see Recorder), and the native callbacks the library exports to the plug-in.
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
    }
}
