#pragma once

#include <string>

// One event a line on standard output, flushed at once: tests read it
// through a pipe while the unit runs.
class EventLog {
  public:
    void line(const std::string& text);
    // From now on each line starts with "@" and the monotonic time in ms
    // (--log-times); the start-up lines before it stay bare.
    void stampLines() { stamped_ = true; }
    bool broken() const { return broken_; }

  private:
    bool broken_ = false;
    bool stamped_ = false;
};
