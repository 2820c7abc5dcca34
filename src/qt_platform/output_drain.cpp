/*
 * Waits before a close for written bytes to leave: it polls the caller's queue count every
 * millisecond until a deadline fixed from the first count, then sleeps for bytes an adapter may
 * still hold.
 */
#include "qt_platform/output_drain.h"

#include <chrono>
#include <thread>

namespace quarvo::qt_platform {

void letOutputLeave(const std::function<std::size_t()>& queued, const LineSettings& settings,
                    std::size_t inAdapter) {
    using std::chrono::steady_clock;
    const auto lineTime = [&](std::size_t bytes) {
        return std::chrono::microseconds(
            lineTimeMicroseconds(static_cast<long long>(bytes), settings));
    };
    const std::size_t bytes = queued();
    if (bytes > 0) {
        // The deadline comes from the first count only, so bytes queued after the first count get
        // no extra time, and the loop ends even if the count never reaches zero.
        const auto deadline =
            steady_clock::now() + lineTime(bytes) + std::chrono::milliseconds(100);
        while (queued() > 0 && steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (inAdapter > 0) std::this_thread::sleep_for(lineTime(inAdapter));
}

}  // namespace quarvo::qt_platform
