#include "event_log.h"

#include <cstdio>

void EventLog::line(const std::string& text) {
    if (broken_) return;
    if (std::fputs(text.c_str(), stdout) < 0 || std::fputc('\n', stdout) < 0 ||
        std::fflush(stdout) != 0) {
        broken_ = true;  // the reader has gone; nobody is left to serve
    }
}
