/*
 * Holds the process-wide clock behind a mutex and lets Set replace it; the system clock reads
 * local time through the C library.
 */
#include "engine/DeviceClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {

namespace {
std::mutex gMutex;
std::shared_ptr<DeviceClock>& CurrentClock() {
    // Built on first use, so static initializers elsewhere can already ask for the clock.
    static std::shared_ptr<DeviceClock> clock = std::make_shared<SystemDeviceClock>();
    return clock;
}
} // namespace

const DeviceClock& DeviceClock::Current() {
    std::lock_guard lock(gMutex);
    return *CurrentClock();
}

void DeviceClock::Set(std::shared_ptr<DeviceClock> clock) {
    std::lock_guard lock(gMutex);
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemDeviceClock>();
}

DateTime SystemDeviceClock::Now() const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t SystemDeviceClock::UnixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace engine
