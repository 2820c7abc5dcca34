#pragma once

#include <string>
#include <vector>

#include "monotonic_time.h"

// One thing the unit puts on the line, with how it is paced.
struct LineFrame {
    enum class Kind { HandshakeReply, StoreReady, Other };

    std::string bytes;
    bool burst = false;  // all bytes reach the PC in one write, so it takes them in one go
    Nanos leadTime = 0;  // quiet line before the first byte
    std::vector<std::string> logLines;  // printed once the last byte is out
    Kind kind = Kind::Other;
    bool dropAfter = false;  // the line is closed once this frame is out
};
