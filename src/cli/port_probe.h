#pragma once
// Whether COMn can be opened now: opened with the line's settings and closed
// at once, without a byte written.

#include "core/platform/serial_port.h"

namespace quarvo::cli {

// Kind::None when the port opened; else why not, with the device.
PortOpenError ProbePort(int portNumber);

// "present", "missing", "in use", "no permission" or "cannot be opened".
const char* PortStateWord(PortOpenError::Kind kind);

}  // namespace quarvo::cli
