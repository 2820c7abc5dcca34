#pragma once
// The message for a port that could not be opened: which COMn, the device it
// stands for on this system, why, and what the installer can do about it.

#include <string>

#include "core/platform/serial_port.h"

namespace quarvo {

std::string PortOpenMessage(int portNumber, const PortOpenError& error);

}  // namespace quarvo
