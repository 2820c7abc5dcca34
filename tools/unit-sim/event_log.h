#pragma once

#include <string>

// One event a line on standard output, flushed at once: tests read it
// through a pipe while the unit runs.
class EventLog {
  public:
    void line(const std::string& text);
    bool broken() const { return broken_; }

  private:
    bool broken_ = false;
};
