#pragma once
// Low latency on Linux: a USB serial adapter's driver hands received bytes
// over in batches (FTDI's every 16 ms by default), which glues records and
// delays every "!". Asked for low latency (ASYNC_LOW_LATENCY, which any user
// who may open the device may set), FTDI's driver hands them over every
// 1 ms. The wish is put back as it was when the port closes. A driver that
// refuses (a pseudo-terminal, an on-board UART, another system) leaves the
// line as it was, silently: the program works without it, only with coarser
// batches.

#include <optional>

namespace quarvo::qt_platform {

// The device's flags before the wish, when the driver took it (and so when
// there is something to put back); nullopt when it refused or had it already.
std::optional<int> askForLowLatency(int fd);

// Puts back the flags askForLowLatency() found.
void putBackLatency(int fd, int flagsBefore);

}  // namespace quarvo::qt_platform
