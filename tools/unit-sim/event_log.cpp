/*
 * Writes each line to standard output and flushes at once, optionally prefixed with monotonic
 * seconds; after the first failed write, every later line is dropped.
 */
#include "event_log.h"

#include <cstdio>

#include "monotonic_time.h"

void EventLog::line(const std::string& text) {
    if (broken_) return;
    if (stamped_) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "@%.3f ", double(monotonicNow()) / double(kMilli));
        if (std::fputs(stamp, stdout) < 0) broken_ = true;
    }
    if (std::fputs(text.c_str(), stdout) < 0 || std::fputc('\n', stdout) < 0 ||
        std::fflush(stdout) != 0) {
        broken_ = true;  // the reader has gone; nobody is left to serve
    }
}
