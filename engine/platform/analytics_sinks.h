#pragma once
// The two sinks the engine brings: one that records every call for tests, and one that writes every
// call to the device log under the tag "analytics" for the desktop host.

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/platform/analytics.h"

namespace engine {

enum class AnalyticsCall { Event, StartLevel, FinishLevel, FailLevel, BeginPage, EndPage, Pay };

// One call that reached a sink.
struct AnalyticsRecord {
    AnalyticsCall call = AnalyticsCall::Event;
    std::string name;   // the event name, level or page
    std::string label;  // the event label
    double cash = 0;    // the payment's fields
    int source = 0;
    double coins = 0;

    bool operator==(const AnalyticsRecord& other) const;
    bool operator!=(const AnalyticsRecord& other) const { return !(*this == other); }
};

// Reads like the call, e.g. `event("getCoin", "null")` or `pay(0, 1, 0)`.
std::string describe(const AnalyticsRecord& record);
std::ostream& operator<<(std::ostream& out, const AnalyticsRecord& record);

// A sink that turns each call into one AnalyticsRecord and hands it to `take`.
class RecordTakingSink : public AnalyticsSink {
  public:
    void event(const std::string& name, const std::string& label) override;
    void startLevel(const std::string& level) override;
    void finishLevel(const std::string& level) override;
    void failLevel(const std::string& level) override;
    void beginLogPageView(const std::string& page) override;
    void endLogPageView(const std::string& page) override;
    void pay(double cash, int source, double coins) override;

  protected:
    virtual void take(AnalyticsRecord record) = 0;
};

class RecordingAnalyticsSink : public RecordTakingSink {
  public:
    void setJavaVM(JavaVM* vm) override { m_javaVM = vm; }
    // Every call so far, oldest first.
    const std::vector<AnalyticsRecord>& records() const { return m_records; }
    void clear() { m_records.clear(); }
    // The Java machine this sink was given, or null.
    JavaVM* javaVM() const { return m_javaVM; }

  protected:
    void take(AnalyticsRecord record) override { m_records.push_back(std::move(record)); }

  private:
    std::vector<AnalyticsRecord> m_records;
    JavaVM* m_javaVM = nullptr;
};

class LogAnalyticsSink : public RecordTakingSink {
  protected:
    void take(AnalyticsRecord record) override;
};

}  // namespace engine
