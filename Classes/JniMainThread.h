#pragma once
// The road of every exported JNI function's work: the functions run on a thread of the Java side,
// so each copies what it received and hands the work to the main thread, where the posted work runs
// before the next frame's updates, in the order the calls arrived.

#include <functional>

// Posts `work` to the main thread; `name` names the call in the device log line written when the
// engine is not running, in which case the work is dropped.
void handToMainThread(const char* name, std::function<void()> work);
