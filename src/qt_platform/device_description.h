#pragma once
// The device behind COMn in one line, with its adapter where the system
// says: "/dev/ttyUSB0 (FT232R USB UART, FTDI, USB 0403:6001)".

#include <string>

namespace quarvo::qt_platform {

std::string deviceWithAdapter(int portNumber);

}  // namespace quarvo::qt_platform
