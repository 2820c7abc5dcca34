#include "files/trace/trace_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace quarvo {

namespace {

constexpr std::string_view kEventsLine = "events";
constexpr char kHex[] = "0123456789ABCDEF";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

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

bool isWord(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

}  // namespace

std::string QuoteTraceBytes(std::string_view bytes) {
    std::string out = "\"";
    out.reserve(bytes.size() + 2);
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            default:
                if (u >= 0x20 && u <= 0x7E) {
                    out += c;
                } else {
                    out += "\\x";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xF];
                }
        }
    }
    out += '"';
    return out;
}

bool UnquoteTraceBytes(std::string_view quoted, std::string& bytes) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
    quoted = quoted.substr(1, quoted.size() - 2);
    bytes.clear();
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        const char c = quoted[i];
        if (c == '"') return false;
        if (c != '\\') {
            bytes += c;
            continue;
        }
        if (++i >= quoted.size()) return false;
        switch (quoted[i]) {
            case 'r':
                bytes += '\r';
                break;
            case 'n':
                bytes += '\n';
                break;
            case 't':
                bytes += '\t';
                break;
            case '\\':
                bytes += '\\';
                break;
            case '"':
                bytes += '"';
                break;
            case 'x': {
                if (i + 2 >= quoted.size()) return false;
                const int high = hexValue(quoted[i + 1]);
                const int low = hexValue(quoted[i + 2]);
                if (high < 0 || low < 0) return false;
                bytes += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

std::string FormatTrace(const TraceRecord& record) {
    std::string out;
    out.reserve(256 + record.events.size() * 32);
    out += kTraceMagic;
    out += '\n';
    for (const auto& [name, value] : record.header) {
        out += name;
        out += ' ';
        out += QuoteTraceBytes(value);
        out += '\n';
    }
    out += kEventsLine;
    out += '\n';
    char time[32];
    for (const TraceEvent& event : record.events) {
        std::snprintf(time, sizeof time, "%10lld ", static_cast<long long>(event.atUs));
        out += time;
        out += TraceKindWord(event.kind);
        out += ' ';
        out += QuoteTraceBytes(event.text);
        out += '\n';
    }
    return out;
}

TraceParse ParseTrace(std::string_view text) {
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
        if (line == kEventsLine) {
            inEvents = true;
            continue;
        }
        std::string_view rest = line;
        const std::string_view first = nextWord(rest);
        if (!inEvents) {
            if (!isWord(first)) return fail("a header line must start with a word");
            std::string value;
            if (!UnquoteTraceBytes(rest, value))
                return fail("a header value must be one quoted text");
            parse.record.header.emplace_back(std::string(first), std::move(value));
            continue;
        }
        TraceEvent event;
        const auto [stop, error] =
            std::from_chars(first.data(), first.data() + first.size(), event.atUs);
        if (error != std::errc{} || stop != first.data() + first.size())
            return fail("an event must start with its time in microseconds");
        if (!TraceKindFromWord(std::string(nextWord(rest)), event.kind))
            return fail("unknown event");
        if (!UnquoteTraceBytes(rest, event.text))
            return fail("an event's bytes must be one quoted text");
        parse.record.events.push_back(std::move(event));
    }
    if (number == 0) return fail("empty file");
    if (!inEvents) return fail("no events line");
    return parse;
}

}  // namespace quarvo
