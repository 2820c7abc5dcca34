/*
 * Turns the command line into SimOptions: flags come from one table, numbers with their ranges
 * from another, and --replay, --record and --version are handled on their own; the first bad
 * argument stops parsing with an error text. After the loop it rejects pairs that contradict each
 * other and unit options given with --replay. usageText() holds the help printed for --help.
 */
#include "sim_options.h"

#include <charconv>
#include <functional>
#include <map>

#include "text_escape.h"

namespace {

// The whole text must be a decimal number within lo..hi; leading spaces, a plus sign or trailing
// text fail, so "12ms" stops at "m" and ptr != end.
std::optional<long> parseNumber(const std::string& text, long lo, long hi) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

// The allowed range of a number option and the SimOptions field it sets.
struct NumberOption {
    long lo;
    long hi;
    std::function<void(SimOptions&, long)> apply;
};

const std::map<std::string, NumberOption>& numberOptions() {
    // Built once, on first use; names are looked up the same way whether the value follows "=" or
    // comes as the next argument.
    static const std::map<std::string, NumberOption> table = {
        {"--com", {1, 99, [](SimOptions& o, long v) { o.com = int(v); }}},
        {"--early-terminator", {0, 59, [](SimOptions& o, long v) { o.earlyTerminator = int(v); }}},
        {"--no-ready-after", {0, 59, [](SimOptions& o, long v) { o.noReadyAfter = int(v); }}},
        {"--drop-after", {0, 60, [](SimOptions& o, long v) { o.dropAfter = int(v); }}},
        {"--gap-ms", {0, 10000, [](SimOptions& o, long v) { o.gapMs = int(v); }}},
        {"--latency-ms", {0, 1000, [](SimOptions& o, long v) { o.latencyMs = int(v); }}},
        {"--reply-ms", {0, 10000, [](SimOptions& o, long v) { o.replyMs = int(v); }}},
        {"--stray-before-ready",
         {1, 59, [](SimOptions& o, long v) { o.strayBeforeReady = int(v); }}},
        {"--char-us", {0, 1000000, [](SimOptions& o, long v) { o.charUs = int(v); }}},
        {"--settle-ms", {1, 10000, [](SimOptions& o, long v) { o.settleMs = int(v); }}},
        {"--store-timeout-ms",
         {100, 600000, [](SimOptions& o, long v) { o.storeTimeoutMs = int(v); }}},
        {"--stray-in-record", {1, 59, [](SimOptions& o, long v) { o.strayInRecord = int(v); }}},
        {"--lost-in-record", {1, 59, [](SimOptions& o, long v) { o.lostInRecord = int(v); }}},
        {"--noise-after-ready",
         {0, 1000, [](SimOptions& o, long v) { o.noiseAfterReady = int(v); }}},
        {"--answer-every", {1, 1000, [](SimOptions& o, long v) { o.answerEvery = int(v); }}},
        {"--seed", {0, 4294967295L, [](SimOptions& o, long v) { o.seed = unsigned(v); }}},
    };
    return table;
}

const std::map<std::string, bool SimOptions::*>& flagOptions() {
    // Pointers to bool members, so one statement sets whichever flag was named.
    static const std::map<std::string, bool SimOptions::*> table = {
        {"--silent", &SimOptions::silent},
        {"--bang-bang", &SimOptions::bangBang},
        {"--paced-bang-bang", &SimOptions::pacedBangBang},
        {"--missing-terminator", &SimOptions::missingTerminator},
        {"--glued-version", &SimOptions::gluedVersion},
        {"--immediate-terminator", &SimOptions::immediateTerminator},
        {"--garbage", &SimOptions::garbage},
        {"--blank-records", &SimOptions::blankRecords},
        {"--clear-input-on-ask", &SimOptions::clearInputOnAsk},
        {"--log-times", &SimOptions::logTimes},
        {"--help", &SimOptions::help},
    };
    return table;
}

}  // namespace

OptionsResult parseOptions(const std::vector<std::string>& args) {
    OptionsResult result;
    SimOptions& o = result.options;
    // Arguments are read left to right; when a value is taken from the next argument, i skips over
    // it.
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only arguments starting with "--" are split, at their first "=": "--record=5=AB" gives
        // the name "--record" and the value "5=AB".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (auto flag = flagOptions().find(name); flag != flagOptions().end()) {
            // A flag with "=" is refused, e.g. "--silent=1".
            if (value) {
                result.error = name + " takes no value";
                return result;
            }
            // A flag given twice simply stays true.
            o.*(flag->second) = true;
            continue;
        }
        // Anything that is not a flag, a number option or one of the three text options is
        // unknown, and the message quotes the whole argument as given.
        const bool takesValue = numberOptions().count(name) || name == "--version" ||
                                name == "--replay" || name == "--record";
        if (!takesValue) {
            result.error = "unknown option: " + args[i];
            return result;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // The next argument is taken even if it starts with "--": "--gap-ms --silent" fails as
            // a bad number.
            value = args[++i];
        }
        if (name == "--replay") {
            // An empty path, as in "--replay=", is refused.
            if (value->empty()) {
                result.error = "--replay needs a trace file";
                return result;
            }
            // Given twice, the last value wins, as for every single-valued option.
            o.replay = *value;
            continue;
        }
        if (name == "--record") {
            // Split at the first "=", so the text may hold "=" too: "5=A=B" gives slot 5 and text
            // "A=B".
            const size_t eq = value->find('=');
            const auto slot =
                eq == std::string::npos ? std::nullopt : parseNumber(value->substr(0, eq), 1, 59);
            const auto text =
                eq == std::string::npos ? std::nullopt : unescapeText(value->substr(eq + 1));
            if (!slot || !text) {
                result.error = "--record needs N=TEXT, N from 1 to 59, got " + *value;
                return result;
            }
            // Records accumulate: the same slot given twice makes two entries.
            o.records.emplace_back(int(*slot), *text);
            continue;
        }
        if (name == "--version") {
            // A malformed escape yields no text, and the error quotes the value as typed.
            auto text = unescapeText(*value);
            if (!text) {
                result.error = "--version: bad escape in " + *value;
                return result;
            }
            o.version = *text;
            continue;
        }
        // at() finds the name: it passed the takesValue test and is none of the three text
        // options.
        const NumberOption& number = numberOptions().at(name);
        auto parsed = parseNumber(*value, number.lo, number.hi);
        // Example: "--gap-ms 20000" gives "--gap-ms: expected a whole number from 0 to 10000, got
        // 20000".
        if (!parsed) {
            result.error = name + ": expected a whole number from " + std::to_string(number.lo) +
                           " to " + std::to_string(number.hi) + ", got " + *value;
            return result;
        }
        number.apply(o, *parsed);
    }
    // Compared with a default-built SimOptions, so a value equal to its default does not count as
    // given.
    const SimOptions plain;
    // Only the options named here count; others, such as --com and --log-times, are accepted along
    // with --replay.
    const bool unitOptionGiven =
        o.silent || o.version != plain.version || o.bangBang || o.pacedBangBang ||
        o.earlyTerminator || o.missingTerminator || o.gluedVersion || o.immediateTerminator ||
        o.noReadyAfter || o.dropAfter || o.garbage || o.gapMs != plain.gapMs ||
        o.latencyMs != plain.latencyMs || o.replyMs != plain.replyMs || o.strayBeforeReady ||
        o.charUs != plain.charUs || o.settleMs != plain.settleMs ||
        o.storeTimeoutMs != plain.storeTimeoutMs || o.seed || !o.records.empty();
    // Only the first conflict found, in this order, is reported.
    if (!o.replay.empty() && unitOptionGiven) {
        result.error = "--replay plays the trace as it is: only --com and --log-times go with it";
    } else if (o.earlyTerminator && o.missingTerminator) {
        result.error = "--early-terminator and --missing-terminator contradict each other";
    } else if (o.bangBang && o.pacedBangBang) {
        result.error = "--bang-bang and --paced-bang-bang contradict each other";
    } else if (o.gluedVersion && o.immediateTerminator) {
        result.error = "--glued-version and --immediate-terminator contradict each other";
    }
    // The options come back even with an error; main checks the error before --help, so a bad
    // argument wins over a help request.
    return result;
}

std::string usageText() {
    // A raw string: escapes such as \r and \xHH print as typed.
    return R"(Usage: quarvo-unit-sim [options]

Plays the room unit's side of the serial line on a pseudo-terminal. The first
line of standard output is the terminal's path; every frame received or sent
follows, one per line. Runs until SIGTERM or SIGINT.

  --com N                 also link ~/.quarvo/comN to the terminal (1..99)
  --version TEXT          version record to send (default VER_ORIR-3); escapes
                          \r \n \t \\ \" \xHH are allowed; sent as given, not padded
  --silent                answer nothing
  --bang-bang             answer "?" with "!!" (in one write)
  --paced-bang-bang       answer "?" with "!!" as two characters at the line's pace
  --immediate-terminator  answer "^" with the terminator alone
  --glued-version         send version record and terminator in one write
  --early-terminator N    answer ">" with N records, then the terminator (0..59)
  --missing-terminator    answer ">" with a 60th record instead of the terminator
  --no-ready-after N      during a store, send no "!" after record N (0..59)
  --stray-before-ready N  during a store, put a NUL on the line right before the
                          N-th "!" (1..59), as a flaky cable does
  --reply-ms N            take N ms to answer each command ("?", "^", ">", "<"),
                          as a slow unit or a Bluetooth or network serial link
                          does; every "?" is then answered (0)
  --drop-after N          close the line once N records of a read were sent or of
                          a store were received, then exit (0..60)
  --blank-records         hold ten blanks in every record, as a unit never programmed
  --record N=TEXT         hold TEXT (escapes as for --version; padded to 10) in
                          record N (1..59); may be given again for other records
  --stray-in-record N     a READ's reply carries a stray 0xFF in the middle of record N
  --lost-in-record N      a READ's reply loses the middle byte of record N
  --noise-after-ready N   follow the first N answers to "?" by "x#" a character later
  --answer-every N        answer only every N-th "?" since the last other command (1)
  --clear-input-on-ask    during a store, drop what arrived before each "!" went out
  --garbage               answer every command with random bytes and send random
                          bytes about twice a second
  --seed N                seed for --garbage (default: from the clock)
  --gap-ms N              quiet time before each answer and between records (15)
  --char-us N             time per character on the line, microseconds (1042)
  --latency-ms N          stand behind a USB adapter that hands the unit's bytes
                          to the PC in batches every N ms (FTDI: 16); 0: none (0)
  --settle-ms N           quiet time that ends a stored record of 10+ bytes (10)
  --store-timeout-ms N    give up a store after this long without a byte (5000)
  --log-times             start each event line with "@" and the time of the
                          system's monotonic clock in ms, to see late answers
  --replay FILE           play the unit's side of a Quarvo line trace instead:
                          the same chunks at the same times after the PC's
                          commands; checks that the PC sends what the trace
                          says and prints the first difference (REPLAY ...)
  --help                  show this text
)";
}
