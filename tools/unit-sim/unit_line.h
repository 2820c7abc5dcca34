#pragma once

#include <string>

#include "line_frame.h"

// What the unit's protocol may do with the world around it.
class UnitLine {
  public:
    virtual ~UnitLine() = default;
    virtual void send(LineFrame frame) = 0;
    virtual void log(const std::string& line) = 0;
    virtual void drop() = 0;  // hang up the line for good
};
