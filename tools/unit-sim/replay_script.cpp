/*
 * Parses a line trace: a fixed first line, header lines up to "events", then event lines of a time
 * in microseconds, a kind and a quoted, escaped string. PC commands and the unit's chunks or
 * losses become a ReplayScript in which each answer's delay counts from the PC command before it.
 */
#include "replay_script.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "text_escape.h"

namespace {

constexpr const char* kMagic = "quarvo-trace 1";

}  // namespace

ReplayScriptResult parseReplayScript(const std::string& text) {
    ReplayScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool inEvents = false;
    std::optional<long long> lastCommandAt;
    auto fail = [&](const std::string& why) {
        return ReplayScriptResult{std::nullopt, "line " + std::to_string(number) + ": " + why};
    };
    while (std::getline(lines, line)) {
        ++number;
        // CRLF line ends are accepted.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number == 1) {
            if (line != kMagic) return fail("not a Quarvo line trace");
            continue;
        }
        if (!inEvents) {
            // Header lines before "events" are skipped unchecked.
            inEvents = line == "events";
            continue;
        }
        const size_t start = line.find_first_not_of(' ');
        // Blank lines and lines starting with "#" are skipped; leading spaces are allowed.
        if (start == std::string::npos || line[start] == '#') continue;
        const size_t timeEnd = line.find(' ', start);
        // The time and the kind must each end in a space; everything after the second space is the
        // quoted string, which may itself hold spaces.
        const size_t kindEnd = timeEnd == std::string::npos ? timeEnd : line.find(' ', timeEnd + 1);
        if (kindEnd == std::string::npos) return fail("expected: time, event, quoted bytes");
        long long at = 0;
        const auto [stop, ec] = std::from_chars(line.data() + start, line.data() + timeEnd, at);
        if (ec != std::errc() || stop != line.data() + timeEnd) return fail("bad time");
        const std::string kind = line.substr(timeEnd + 1, kindEnd - timeEnd - 1);
        const std::string quoted = line.substr(kindEnd + 1);
        if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
            return fail("bytes not quoted");
        const std::optional<std::string> bytes = unescapeText(quoted.substr(1, quoted.size() - 2));
        if (!bytes) return fail("bad escape");

        // Example: a command at 2000 and a chunk at 2500 give 500 × kMicro = 500000 ns; before any
        // command the anchor is 0, the replay's start.
        const Nanos delay = (at - lastCommandAt.value_or(0)) * kMicro;
        if (kind == "pc") {
            script.commands.push_back({*bytes, number});
            lastCommandAt = at;
        } else if (kind == "unit") {
            script.answers.push_back(
                {ReplayScript::Answer::Kind::Chunk, *bytes, script.commands.size(), delay, number});
        } else if (kind == "lost") {
            script.answers.push_back(
                {ReplayScript::Answer::Kind::Drop, {}, script.commands.size(), delay, number});
        } else if (kind == "truncated") {
            script.truncated = true;
        } else if (kind == "outcome") {
            script.outcome = *bytes;
        }
        // open, open-failed, close: the PC's own doing, nothing for the unit to play.
    }
    // Empty text fails here; a file holding only the first line fails for the missing events line.
    if (number == 0) return fail("empty file");
    if (!inEvents) return fail("no events line");
    return {script, {}};
}

ReplayScriptResult loadReplayScript(const std::string& file) {
    // Binary mode keeps each "\r", which the parser strips itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot read " + file};
    std::ostringstream text;
    text << in.rdbuf();
    return parseReplayScript(text.str());
}
