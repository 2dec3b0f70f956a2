#pragma once
// The Java side of the desktop host: when the host is built with a Java machine, it starts one with
// the stand-in classes and loads the game library through the stand-in activity, as the Android
// activity does, so that the library's load hook runs for real.

#include <jni.h>

#include <string>

namespace host {

// Whether this host was built with a Java machine.
bool javaBuiltIn();
// Starts the machine and loads the game library through the stand-in; the main thread's environment,
// or null (with `error` set) when it cannot be done.
JNIEnv* startJavaSide(std::string& error);
// Scripts the stand-in Facebook plug-in for player `id` called `name` (its login, "/me", an empty
// friends list) and has it report, from a Java thread, that it logged in by itself, as a device's
// plug-in does at start-up. False when the stand-in cannot be reached.
bool startFacebookLogin(JNIEnv* env, const std::string& id, const std::string& name);

}  // namespace host
