#include "qt_platform/output_drain.h"

#include <chrono>
#include <thread>

namespace quarvo::qt_platform {

void letOutputLeave(const std::function<std::size_t()>& queued, const LineSettings& settings) {
    using std::chrono::steady_clock;
    const std::size_t bytes = queued();
    if (bytes == 0) return;
    const auto lineTime = std::chrono::microseconds(
        lineTimeMicroseconds(static_cast<long long>(bytes), settings));
    const auto deadline = steady_clock::now() + lineTime + std::chrono::milliseconds(100);
    while (queued() > 0 && steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace quarvo::qt_platform
