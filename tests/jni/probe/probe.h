#pragma once
// The probe library: a small stand-in for the game library in the JNI tests. Like the game library
// it has the load hook and exports the native methods of the stand-in classes; each export logs its
// name under the tag "main" on the Java thread that calls it and hands its work to the main thread
// through the Director's scheduler, as the game's exports do. The functions below let the test
// program see what arrived.

#include <string>
#include <thread>
#include <vector>

namespace jni_probe {

// One piece of work an export handed to the main thread, as it ran there.
struct Delivery {
    std::string what;          // the export's name and its arguments, e.g. "nativeCallback 7 {...}"
    std::thread::id calledOn;  // the thread that called the export
    std::thread::id ranOn;     // the thread that ran the work
};

// How many times the load hook ran.
int loadCount();
// Runs one frame (the main thread's posted work first); the first call makes the Director.
void runFrame();
// What ran on the main thread so far, in order.
std::vector<Delivery> deliveries();
void clearDeliveries();

}  // namespace jni_probe
