#include "engine/platform/analytics.h"

#include "engine/platform/analytics_sinks.h"

namespace engine {

namespace {

struct AnalyticsState {
    std::shared_ptr<AnalyticsSink> sink = std::make_shared<LogAnalyticsSink>();
    JavaVM* vm = nullptr;
};

AnalyticsState& state() {
    static AnalyticsState current;
    return current;
}

}  // namespace

void initAnalytics(JavaVM* vm) {
    state().vm = vm;
    state().sink->setJavaVM(vm);
}

JavaVM* analyticsJavaVM() {
    return state().vm;
}

AnalyticsSink& analytics() {
    return *state().sink;
}

std::shared_ptr<AnalyticsSink> setAnalyticsSink(std::shared_ptr<AnalyticsSink> sink) {
    if (!sink) sink = std::make_shared<LogAnalyticsSink>();
    sink->setJavaVM(state().vm);
    std::swap(state().sink, sink);
    return sink;
}

}  // namespace engine
