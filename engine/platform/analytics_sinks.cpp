#include "engine/platform/analytics_sinks.h"

#include <ostream>

#include "engine/base/log.h"
#include "engine/platform/device_log.h"

namespace engine {

namespace {

const char* callName(AnalyticsCall call) {
    switch (call) {
        case AnalyticsCall::Event:
            return "event";
        case AnalyticsCall::StartLevel:
            return "startLevel";
        case AnalyticsCall::FinishLevel:
            return "finishLevel";
        case AnalyticsCall::FailLevel:
            return "failLevel";
        case AnalyticsCall::BeginPage:
            return "beginLogPageView";
        case AnalyticsCall::EndPage:
            return "endLogPageView";
        case AnalyticsCall::Pay:
            return "pay";
    }
    return "?";
}

AnalyticsRecord named(AnalyticsCall call, const std::string& name, const std::string& label = {}) {
    AnalyticsRecord record;
    record.call = call;
    record.name = name;
    record.label = label;
    return record;
}

}  // namespace

bool AnalyticsRecord::operator==(const AnalyticsRecord& other) const {
    return call == other.call && name == other.name && label == other.label && cash == other.cash &&
           source == other.source && coins == other.coins;
}

std::string describe(const AnalyticsRecord& record) {
    switch (record.call) {
        case AnalyticsCall::Event:
            return formatString("event(\"%s\", \"%s\")", record.name.c_str(), record.label.c_str());
        case AnalyticsCall::Pay:
            return formatString("pay(%g, %d, %g)", record.cash, record.source, record.coins);
        default:
            return formatString("%s(\"%s\")", callName(record.call), record.name.c_str());
    }
}

std::ostream& operator<<(std::ostream& out, const AnalyticsRecord& record) {
    return out << describe(record);
}

void RecordTakingSink::event(const std::string& name, const std::string& label) {
    take(named(AnalyticsCall::Event, name, label));
}
void RecordTakingSink::startLevel(const std::string& level) {
    take(named(AnalyticsCall::StartLevel, level));
}
void RecordTakingSink::finishLevel(const std::string& level) {
    take(named(AnalyticsCall::FinishLevel, level));
}
void RecordTakingSink::failLevel(const std::string& level) {
    take(named(AnalyticsCall::FailLevel, level));
}
void RecordTakingSink::beginLogPageView(const std::string& page) {
    take(named(AnalyticsCall::BeginPage, page));
}
void RecordTakingSink::endLogPageView(const std::string& page) {
    take(named(AnalyticsCall::EndPage, page));
}
void RecordTakingSink::pay(double cash, int source, double coins) {
    AnalyticsRecord record;
    record.call = AnalyticsCall::Pay;
    record.cash = cash;
    record.source = source;
    record.coins = coins;
    take(std::move(record));
}

void LogAnalyticsSink::take(AnalyticsRecord record) {
    deviceLog("analytics", "%s", describe(record).c_str());
}

}  // namespace engine
