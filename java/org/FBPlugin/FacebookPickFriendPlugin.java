package org.FBPlugin;

import com.zuvoplay.standin.Recorder;

/** Stand-in for the Facebook plug-in's friend picker. */
public final class FacebookPickFriendPlugin {
    private FacebookPickFriendPlugin() {}

    public static void pickFriend(int id) {
        Recorder.record("FacebookPickFriendPlugin.pickFriend", id);
    }
}
