#pragma once
// The injectable wall clock. Nothing in the engine or the game reads the system time except
// through `clock()`, so tests can set the date and time.

#include <ctime>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch.
    virtual double now() const = 0;
    // The local calendar time of `now()`.
    virtual std::tm localTime() const = 0;

    // Whole seconds since the epoch.
    time_t unixTime() const;
    // hour * 3600 + minute * 60 + second of the local time.
    int secondsSinceMidnight() const;
};

// The operating system's clock and time zone.
class SystemClock : public Clock {
  public:
    double now() const override;
    std::tm localTime() const override;
};

// A clock that stands still until moved; its local time is UTC shifted by a fixed offset.
class ManualClock : public Clock {
  public:
    explicit ManualClock(double now = 0, int utcOffsetSeconds = 0) : m_now(now), m_offset(utcOffsetSeconds) {}
    double now() const override { return m_now; }
    std::tm localTime() const override;

    void set(double now) { m_now = now; }
    void advance(double seconds) { m_now += seconds; }
    void setUtcOffset(int seconds) { m_offset = seconds; }

  private:
    double m_now;
    int m_offset;
};

// The clock in use (the system clock unless one was set).
const Clock& clock();
// Uses `clock` from now on; null restores the system clock. The caller keeps it alive while set.
void setClock(const Clock* clock);

}  // namespace engine
