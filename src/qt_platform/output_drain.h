#pragma once
// The store closes the line right after its last record: a driver's close
// lets the bytes already written leave first, so that record is never cut
// short, but never waits longer than their time on the line plus a margin.

#include <cstddef>
#include <functional>

#include "qt_platform/line_settings.h"

namespace quarvo::qt_platform {

// Waits until `queued()` (bytes written but not yet sent) is 0, or until the
// bytes queued at the start have had their time on the line plus 100 ms.
// Where the count cannot see an adapter's own transmit buffer (Windows' COM
// drivers count only what they have not yet handed to the adapter), it then
// gives `inAdapter` more bytes their time on the line.
void letOutputLeave(const std::function<std::size_t()>& queued, const LineSettings& settings,
                    std::size_t inAdapter = 0);

}  // namespace quarvo::qt_platform
