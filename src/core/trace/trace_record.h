#pragma once
// One line trace as data: where it was taken (program, system, port, device,
// line settings), every event with its time in microseconds from the start,
// and how the operation ended. The trace file (src/files/trace) is this, one
// line an item.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quarvo {

struct TraceEvent {
    enum class Kind {
        Opened,      // text: the device
        OpenFailed,  // text: the device and the reason
        Sent,        // text: bytes the PC sent
        Received,    // text: one chunk of bytes from the unit
        Closed,
        Lost,       // text: why the line died
        Truncated,  // text: why nothing more was recorded
        Outcome,    // text: how the operation ended
    };
    std::int64_t atUs = 0;  // from the start of the trace
    Kind kind = Kind::Sent;
    std::string text;

    bool operator==(const TraceEvent&) const = default;
};

struct TraceRecord {
    // Named facts in the order they were gathered: "program", "system",
    // "operation", "port", "device", "description", "usb", "driver",
    // "settings", "started", "limit". Names are single words.
    std::vector<std::pair<std::string, std::string>> header;
    std::vector<TraceEvent> events;

    // The value of a header field, or empty.
    std::string field(const std::string& name) const {
        for (const auto& [key, value] : header)
            if (key == name) return value;
        return {};
    }
    bool operator==(const TraceRecord&) const = default;
};

// The words of the kinds in the trace file; nothing for an unknown word.
const char* traceKindWord(TraceEvent::Kind kind);
bool traceKindFromWord(const std::string& word, TraceEvent::Kind& kind);

}  // namespace quarvo
