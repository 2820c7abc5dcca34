#pragma once
// How a driver's open ends when its reader did not take the device up: the
// same outcome and words from both drivers.

#include <chrono>
#include <optional>
#include <string>

#include "core/platform/serial_port.h"
#include "qt_platform/line_inbox.h"

namespace quarvo::qt_platform {

// The reader did not come round within `limit`; it closes the device later.
inline PortOpenError readerDidNotStart(const std::string& device, std::chrono::milliseconds limit) {
    return {PortOpenError::Kind::Other, device,
            "the program's reader of the line did not start within " +
                std::to_string(limit.count()) + " ms"};
}

// The reader lost the line before the open was done (an adapter pulled as
// the port opened): the loss the inbox holds, said once by the open, else
// `fallback`.
inline PortOpenError lostWhileOpening(LineInbox& inbox, const std::string& device,
                                      const char* fallback) {
    PortOpenError lost{PortOpenError::Kind::NotFound, device, fallback};
    if (const std::optional<LineLoss> loss = inbox.takeLoss()) lost.reason = loss->reason;
    return lost;
}

}  // namespace quarvo::qt_platform
