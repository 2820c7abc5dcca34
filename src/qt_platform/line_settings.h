#pragma once
// The port's line settings from the link's settings text, "9600,N,8,1"
// (baud, parity letter, data bits, stop bits). Each driver turns them into
// its system's own form (termios, a Windows DCB).

#include <string>

namespace quarvo::qt_platform {

struct LineSettings {
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };

    int baud = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;  // 5 to 8
    StopBits stopBits = StopBits::One;
};

// A text that is not four comma-separated parts leaves `current` unchanged;
// a part that cannot be read takes its default.
LineSettings parseLineSettings(const std::string& text, const LineSettings& current);

// Microseconds that `bytes` take on the line (start bit, data, stop bits),
// for waits that let written bytes leave.
long long lineTimeMicroseconds(long long bytes, const LineSettings& settings);

}  // namespace quarvo::qt_platform
