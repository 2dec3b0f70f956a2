#pragma once
// Analytics: the kit's calls behind one small interface, so the game's events reach whichever sink
// the host sets: a Java-backed kit on a device, the device log on the desktop, a recorder in tests.
//
// Promises: `analytics()` always answers a sink (the log sink until another is set); the Java
// machine handed over by `initAnalytics` reaches the current sink and every sink set later.
// Main thread only, like every caller of the kit.

#include <jni.h>

#include <memory>
#include <string>

namespace engine {

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    // Receives the Java machine handed over at start-up; a sink backed by a Java kit keeps it.
    virtual void setJavaVM(JavaVM* /*vm*/) {}
    // A named event with a label.
    virtual void event(const std::string& name, const std::string& label) = 0;
    // A level was started, finished (won) or failed.
    virtual void startLevel(const std::string& level) = 0;
    virtual void finishLevel(const std::string& level) = 0;
    virtual void failLevel(const std::string& level) = 0;
    // A page (screen) came into view or left it.
    virtual void beginLogPageView(const std::string& page) = 0;
    virtual void endLogPageView(const std::string& page) = 0;
    // A payment: `cash` paid through `source`, giving `coins`.
    virtual void pay(double cash, int source, double coins) = 0;
};

// Hands the Java machine to the analytics; the app-init hook calls this once.
void initAnalytics(JavaVM* vm);
// The Java machine handed over, or null.
JavaVM* analyticsJavaVM();
// The current sink.
AnalyticsSink& analytics();
// Replaces the sink (null puts the log sink back) and returns the previous one.
std::shared_ptr<AnalyticsSink> setAnalyticsSink(std::shared_ptr<AnalyticsSink> sink);

}  // namespace engine
