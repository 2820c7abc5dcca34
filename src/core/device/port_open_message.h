#pragma once
// The message for a port that could not be opened: which COMn, the device it
// stands for on this system, why, and what the installer can do about it.

#include <string>

#include "core/platform/front_end.h"
#include "core/platform/serial_port.h"

namespace quarvo {

// The advice names the window's COM Select, or in a terminal the commands
// and options that do the same there.
std::string portOpenMessage(int portNumber, const PortOpenError& error,
                            FrontEnd frontEnd = FrontEnd::Window);

}  // namespace quarvo
