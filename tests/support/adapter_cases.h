#pragma once
// The USB adapters and unit paces every line through the simulated unit must
// survive: the adapter's batch period (0: a real COM port; FTDI's default
// is 16 ms) times the unit's quiet time between records.

#include <array>
#include <ostream>
#include <string>

namespace quarvo::test {

struct AdapterCase {
    int latencyMs;
    int gapMs;
};

inline std::ostream& operator<<(std::ostream& os, const AdapterCase& c) {
    return os << "latency " << c.latencyMs << " ms, gap " << c.gapMs << " ms";
}

inline constexpr std::array<AdapterCase, 12> kAdapterCases{{
    {0, 0},
    {0, 5},
    {0, 15},
    {1, 0},
    {1, 5},
    {1, 15},
    {16, 0},
    {16, 5},
    {16, 15},
    {32, 0},
    {32, 5},
    {32, 15},
}};

// The test's name for a case, e.g. "Latency16msGap5ms".
inline std::string adapterCaseName(const AdapterCase& c) {
    return "Latency" + std::to_string(c.latencyMs) + "msGap" + std::to_string(c.gapMs) + "ms";
}

}  // namespace quarvo::test
