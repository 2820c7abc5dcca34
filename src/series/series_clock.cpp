/*
 * Formats the current local time, taken through localTimeOf, in the journal's style and in a style
 * made for file names.
 */
#include "series/series_clock.h"

#include <chrono>
#include <cstdio>

#include "files/history/unit_backup.h"

namespace quarvo::series {

namespace {

std::string formatted(const char* format) {
    const LocalTimeStamp t = localTimeOf(std::chrono::system_clock::now());
    // Either format needs at most 20 bytes with its terminator for a four-digit year; snprintf
    // cuts anything longer.
    char text[32];
    std::snprintf(text, sizeof text, format, t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

}  // namespace

std::string journalTimeNow() {
    return formatted("%04d-%02d-%02d %02d:%02d:%02d");
}

std::string fileStampNow() {
    return formatted("%04d%02d%02d-%02d%02d%02d");
}

}  // namespace quarvo::series
