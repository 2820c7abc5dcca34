/*
 * Maps each trace event kind to the word the trace file uses for it, and back. Both directions use
 * the one kWords table, so they always agree.
 */
#include "core/trace/trace_record.h"

#include <array>
#include <utility>

namespace quarvo {

namespace {

// Adding a Kind needs an entry here and a higher count; otherwise the kind is written as "?" and
// cannot be read back.
constexpr std::array<std::pair<TraceEvent::Kind, const char*>, 8> kWords{{
    {TraceEvent::Kind::Opened, "open"},
    {TraceEvent::Kind::OpenFailed, "open-failed"},
    {TraceEvent::Kind::Sent, "pc"},
    {TraceEvent::Kind::Received, "unit"},
    {TraceEvent::Kind::Closed, "close"},
    {TraceEvent::Kind::Lost, "lost"},
    {TraceEvent::Kind::Truncated, "truncated"},
    {TraceEvent::Kind::Outcome, "outcome"},
}};

}  // namespace

const char* traceKindWord(TraceEvent::Kind kind) {
    for (const auto& [k, word] : kWords)
        if (k == kind) return word;
    return "?";
}

// kind is left unchanged when the word is unknown.
bool traceKindFromWord(const std::string& word, TraceEvent::Kind& kind) {
    for (const auto& [k, w] : kWords) {
        if (word == w) {
            kind = k;
            return true;
        }
    }
    return false;
}

}  // namespace quarvo
