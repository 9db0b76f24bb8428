#pragma once

#include <cstdint>
#include <memory>

#include "engine/DateTime.h"

namespace engine {

// The device's wall clock (local time). The game measures daily limits against the network time,
// not this clock; it serves logs, file names and the few local checks. Injectable for tests.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;
    virtual DateTime Now() const = 0;               // local date and time
    virtual std::int64_t UnixMilliseconds() const = 0;

    // The current clock (the system clock unless a test set another).
    static const DeviceClock& Current();
    static void Set(std::shared_ptr<DeviceClock> clock);  // nullptr: back to the system clock
    static DateTime LocalNow() { return Current().Now(); }
};

class SystemDeviceClock final : public DeviceClock {
public:
    DateTime Now() const override;
    std::int64_t UnixMilliseconds() const override;
};

// A clock that shows a set time until told otherwise.
class FixedDeviceClock final : public DeviceClock {
public:
    explicit FixedDeviceClock(DateTime now = {2022, 1, 1, 0, 0, 0}) : now_(now) {}
    DateTime Now() const override { return now_; }
    std::int64_t UnixMilliseconds() const override { return now_.ToUnixSeconds() * 1000 + millis_; }
    void SetNow(DateTime now) { now_ = now; millis_ = 0; }
    void AdvanceSeconds(std::int64_t seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
    std::int64_t millis_ = 0;
};

} // namespace engine
