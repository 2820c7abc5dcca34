/*
 * Returns CLOCK_MONOTONIC as nanoseconds: seconds times 10^9, plus the nanosecond part.
 */
#include "monotonic_time.h"

#include <time.h>

Nanos monotonicNow() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return Nanos(ts.tv_sec) * 1000 * kMilli + ts.tv_nsec;
}
