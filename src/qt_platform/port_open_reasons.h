#pragma once
// The one table from the system's error codes to why a port cannot be used:
// errno on POSIX, GetLastError() on Windows. The drivers' opens, the port
// probe (and through it the port window and `quarvo-cli ports`) and so the
// open-error message all give the same verdict for the same device.

#include <string>

#include "core/platform/serial_port.h"

namespace quarvo::qt_platform {

// The kind of refusal, the device, and the system's own words; a permission
// refusal on POSIX also names the group that owns the device.
PortOpenError portOpenError(const std::string& device, unsigned long systemCode);

// The system's own words for a code.
std::string systemWords(unsigned long systemCode);

// The code of the system call that failed last on this thread.
unsigned long lastSystemError();

}  // namespace quarvo::qt_platform
