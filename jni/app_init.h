#pragma once
// The two hooks through which the platform starts the game library: the JNI load hook (JNI_OnLoad,
// run by the Java machine when the library is loaded) and the app-init hook below, which the
// platform's start-up glue calls once the native side starts, before the first frame and before the
// application callbacks (Application.h).

#include <jni.h>

extern "C" {
// Hands the Java machine to the analytics and makes the one application object (GameApplication).
// `env` is the calling thread's environment, or null when there is no Java machine.
JNIEXPORT void platecut_app_init(JNIEnv* env);
}
