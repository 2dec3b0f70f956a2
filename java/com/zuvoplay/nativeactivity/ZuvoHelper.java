package com.zuvoplay.nativeactivity;

import com.zuvoplay.standin.Recorder;

/** Stand-in for the helper class that gives the device's identifier. */
public final class ZuvoHelper {
    private ZuvoHelper() {}

    public static String getUUID() {
        return Recorder.recordString("ZuvoHelper.getUUID");
    }
}
