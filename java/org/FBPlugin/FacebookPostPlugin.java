package org.FBPlugin;

import com.zuvoplay.standin.Recorder;

/** Stand-in for the Facebook plug-in's status post. */
public final class FacebookPostPlugin {
    private FacebookPostPlugin() {}

    public static void postStatus(
            int id, String name, String caption, String description, String link, String picture) {
        Recorder.record("FacebookPostPlugin.postStatus", id, name, caption, description, link, picture);
    }
}
