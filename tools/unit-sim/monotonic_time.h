/*
 * Time type and unit constants for the monotonic clock, in nanoseconds.
 */
#pragma once

#include <cstdint>

using Nanos = std::int64_t;  // CLOCK_MONOTONIC, nanoseconds

constexpr Nanos kMicro = 1000;
constexpr Nanos kMilli = 1000 * kMicro;

Nanos monotonicNow();
