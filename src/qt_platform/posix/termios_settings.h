#pragma once
// The line settings as a terminal's attributes: raw bytes, no flow control,
// no modem lines waited for, reads that never block.

#include <termios.h>

#include <optional>

#include "qt_platform/line_settings.h"

namespace quarvo::qt_platform {

// Changes `attributes` to the settings; nullopt (and `attributes` unchanged)
// when the system has no such line speed.
std::optional<termios> withLineSettings(termios attributes, const LineSettings& settings);

}  // namespace quarvo::qt_platform
