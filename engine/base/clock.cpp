/*
 * Derives whole seconds and calendar time from a replaceable time source, which clock() selects
 * afresh on each call.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
const Clock* g_clock = nullptr;
}

time_t Clock::unixTime() const {
    // Floor rounds times before the epoch down too: -0.5 gives -1, where a plain cast would give
    // 0.
    return static_cast<time_t>(std::floor(now()));
}

int Clock::secondsSinceMidnight() const {
    std::tm t = localTime();
    return t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::tm SystemClock::localTime() const {
    time_t t = unixTime();
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm ManualClock::localTime() const {
    // Shifting first lets gmtime_r yield local fields: time 0 with offset 3600 reads 01:00.
    time_t t = unixTime() + m_offset;
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

const Clock& clock() {
    static const SystemClock systemClock;
    return g_clock ? *g_clock : systemClock;
}

void setClock(const Clock* c) {
    g_clock = c;
}

}  // namespace engine
