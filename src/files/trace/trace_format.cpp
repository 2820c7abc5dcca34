/*
 * Writes a TraceRecord as text and reads it back. The text is a magic first line, one header line
 * per name and quoted value, an "events" line, then one line per event with its time in
 * microseconds, its kind word and its quoted bytes. parseTrace accepts what formatTrace writes,
 * and also CRLF line ends, blank lines and lines starting with "#".
 */
#include "files/trace/trace_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/text/quoted_bytes.h"

namespace quarvo {

namespace {

constexpr std::string_view kEventsLine = "events";

// Skips leading blanks, returns the word up to the next blank and drops that one blank from rest:
// "  abc def" gives "abc" and leaves "def". When only blanks are left, rest is cleared and the
// word is empty.
std::string_view nextWord(std::string_view& rest) {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    if (!rest.empty()) rest.remove_prefix(1);
    return word;
}

// Header names may hold only lowercase ASCII letters, digits and hyphens, and need at least one
// character.
bool isWord(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

}  // namespace

std::string formatTrace(const TraceRecord& record) {
    std::string out;
    out.reserve(256 + record.events.size() * 32);
    out += kTraceMagic;
    out += '\n';
    for (const auto& [name, value] : record.header) {
        out += name;
        out += ' ';
        out += quoteBytes(value);
        out += '\n';
    }
    out += kEventsLine;
    out += '\n';
    char time[32];
    for (const TraceEvent& event : record.events) {
        // The time is right-aligned in ten columns: 1500 gives six blanks, "1500" and a blank.
        std::snprintf(time, sizeof time, "%10lld ", static_cast<long long>(event.atUs));
        out += time;
        out += traceKindWord(event.kind);
        out += ' ';
        out += quoteBytes(event.text);
        out += '\n';
    }
    return out;
}

TraceParse parseTrace(std::string_view text) {
    TraceParse parse;
    bool inEvents = false;
    std::size_t number = 0;
    auto fail = [&](std::string why) {
        parse.error = std::move(why);
        parse.line = number;
        return parse;
    };
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a mailer's line ends
        if (number == 1) {
            if (line != kTraceMagic) return fail("not a Quarvo line trace");
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        // From here on every line is read as an event, so a header line after it is refused.
        if (line == kEventsLine) {
            inEvents = true;
            continue;
        }
        std::string_view rest = line;
        const std::string_view first = nextWord(rest);
        if (!inEvents) {
            if (!isWord(first)) return fail("a header line must start with a word");
            std::string value;
            if (!unquoteBytes(rest, value)) return fail("a header value must be one quoted text");
            parse.record.header.emplace_back(std::string(first), std::move(value));
            continue;
        }
        TraceEvent event;
        const auto [stop, error] =
            std::from_chars(first.data(), first.data() + first.size(), event.atUs);
        if (error != std::errc{} || stop != first.data() + first.size())
            return fail("an event must start with its time in microseconds");
        if (!traceKindFromWord(std::string(nextWord(rest)), event.kind))
            return fail("unknown event");
        if (!unquoteBytes(rest, event.text))
            return fail("an event's bytes must be one quoted text");
        parse.record.events.push_back(std::move(event));
    }
    if (number == 0) return fail("empty file");
    if (!inEvents) return fail("no events line");
    return parse;
}

}  // namespace quarvo
