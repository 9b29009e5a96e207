#pragma once
#include "core/date.h"

namespace hohmodar {

struct LocalDateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The seam through which every command reads the local clock, so tests and the command line can fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalDateTime Now() const override;
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalDateTime at) : at_(at) {}
    LocalDateTime Now() const override { return at_; }
    void Set(LocalDateTime at) { at_ = at; }

private:
    LocalDateTime at_;
};

// Another clock's time of day on a day of its own: a command that reports on a chosen day reads
// this, and runs as if the clock showed that date.
class OnDayClock final : public Clock {
public:
    OnDayClock(const Date& day, const Clock& timeOfDay) : day_(day), timeOfDay_(timeOfDay) {}
    LocalDateTime Now() const override
    {
        LocalDateTime now = timeOfDay_.Now();
        now.date = day_;
        return now;
    }

private:
    Date day_;
    const Clock& timeOfDay_;
};

} // namespace hohmodar
