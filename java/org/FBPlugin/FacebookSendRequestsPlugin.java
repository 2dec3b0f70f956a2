package org.FBPlugin;

import com.zuvoplay.standin.Recorder;

/** Stand-in for the Facebook plug-in's request and invitation dialogs. */
public final class FacebookSendRequestsPlugin {
    private FacebookSendRequestsPlugin() {}

    public static void sendRequests(int id) {
        Recorder.record("FacebookSendRequestsPlugin.sendRequests", id);
    }

    public static void sendInvite(String ids) {
        Recorder.record("FacebookSendRequestsPlugin.sendInvite", ids);
    }
}
