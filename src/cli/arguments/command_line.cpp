/*
 * Turns quarvo-cli's UTF-8 arguments into a CommandLine, or into a one-line usage error that names
 * the problem. parseCommandLine matches the first word against the command table. It then walks
 * the other words left to right, accepting each option only under the commands that take it and
 * consuming the next word when the option needs a value. After the loop it checks the combinations
 * that no single option can judge. comSource shares comNumber's port rule, so diff's com:N and
 * --com accept the same ports, 1 to 3.
 */
#include "cli/arguments/command_line.h"

#include <charconv>
#include <cstddef>
#include <utility>

#include "files/common/utf8_path.h"

namespace quarvo::cli {

namespace {

// The failing result carries no command, and the message reads "quarvo-cli: PROBLEM (try
// 'quarvo-cli --help')".
ParsedCommandLine usage(const std::string& problem) {
    return {std::nullopt, "quarvo-cli: " + problem + " (try 'quarvo-cli --help')"};
}

std::optional<int> comNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // Only a whole decimal number in kFirstCom..kLastCom passes: "2" gives 2; "2x" stops early, ""
    // and "+2" fail in from_chars, and "0" or "4" fall outside the range, so each of these gives
    // nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || value < kFirstCom || value > kLastCom)
        return std::nullopt;
    return value;
}

// --find and --latest list units, one backup each; --room and --serial pick
// backups out of the full list.
std::string historyChoiceProblem(const CommandLine& command) {
    // The first problem found is returned; an empty string means the combination is accepted.
    const bool listsUnits = !command.findNumber.empty() || command.latest;
    if (!command.findNumber.empty() && command.latest)
        return "--find lists the units calling a number, --latest every unit: give one";
    if (listsUnits && (!command.room.empty() || !command.serial.empty()))
        return "--room and --serial go with the list of backups, not with --find or --latest";
    if (command.csv && !listsUnits) return "--csv goes with --find or --latest";
    return {};
}

}  // namespace

std::optional<int> comSource(const std::string& text) {
    // rfind at position 0 only tests the prefix. So "com:2" gives comNumber("2"), which is 2.
    // "com:" and "com:9" give nothing, and "palette.txt" gives nothing without any parsing.
    if (text.rfind("com:", 0) != 0) return std::nullopt;
    return comNumber(text.substr(4));
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // An empty line is refused rather than answered with the program's help.
    if (arguments.empty()) return usage("no command given");
    const std::string& name = arguments[0];
    CommandLine command;
    // The default kind Help with an empty helpFor stands for the program's own help; any further
    // word is refused.
    if (name == "--help" || name == "-h" || name == "help") {
        if (arguments.size() > 1) return usage("--help takes no arguments");
        return {command, {}};
    }
    if (name == "--version" || name == "-V") {
        if (arguments.size() > 1) return usage("--version takes no arguments");
        command.kind = CommandKind::Version;
        return {command, {}};
    }
    // Any first word not in this table is an unknown command, including an option given before the
    // command.
    const std::pair<const char*, CommandKind> commands[] = {
        {"read", CommandKind::Read},   {"store", CommandKind::Store},
        {"ports", CommandKind::Ports}, {"history", CommandKind::History},
        {"diff", CommandKind::Diff},   {"series", CommandKind::Series},
        {"trace", CommandKind::Trace}, {"report", CommandKind::Report},
    };
    bool known = false;
    for (const auto& [word, kind] : commands) {
        if (name == word) {
            command.kind = kind;
            known = true;
        }
    }
    if (!known) return usage("unknown command '" + name + "'");

    const CommandKind kind = command.kind;
    // takesCom marks the commands that open a port and so must have --com; programs marks those
    // that send values to the unit.
    const bool takesCom =
        kind == CommandKind::Read || kind == CommandKind::Store || kind == CommandKind::Series;
    const bool programs = kind == CommandKind::Store || kind == CommandKind::Series;
    bool comGiven = false;
    // Options may come in any order. The same word, such as --trace, is accepted only under the
    // commands named in its branch and otherwise falls to the last branch as an error.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string* {
            // Moves i onto the option's argument so the loop does not read it as an option. At the
            // end of the line it returns null and leaves i alone. Example: read --com 2: at i=1 it
            // returns "2" and sets i=2, and the loop ends.
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        auto text = [&](std::string& into) -> bool {
            const std::string* given = value();
            // An empty argument is refused too, so --room "" is a usage error rather than an empty
            // filter, which would mean no filter.
            if (!given || given->empty()) return false;
            into = *given;
            return true;
        };
        auto file = [&](std::filesystem::path& into) -> bool {
            std::string name;
            if (!text(name)) return false;
            // Arguments are UTF-8 on every platform, so file names go through pathFromUtf8 rather
            // than a plain string-to-path conversion.
            into = pathFromUtf8(name);
            return true;
        };
        if (option == "--help" || option == "-h") {
            // --help after the command wins at once over everything still to come: later options
            // are never checked, and a fresh CommandLine carries only helpFor.
            CommandLine help;
            help.helpFor = name;
            return {help, {}};
        } else if (takesCom && option == "--com") {
            const std::string* number = value();
            const std::optional<int> com = number ? comNumber(*number) : std::nullopt;
            // A missing number and a bad one give the same message. A repeated --com replaces the
            // earlier port.
            if (!com) return usage("--com needs a port number from 1 to 3");
            command.com = *com;
            comGiven = true;
        } else if ((takesCom || kind == CommandKind::Diff) && option == "--quiet") {
            command.quiet = true;
        } else if ((kind == CommandKind::Read || kind == CommandKind::Store ||
                    kind == CommandKind::Series || kind == CommandKind::Diff) &&
                   option == "--trace") {
            if (!file(command.trace)) return usage("--trace needs a file name");
        } else if (kind == CommandKind::Read && option == "--to") {
            if (!file(command.to)) return usage("--to needs a file name");
        } else if (kind == CommandKind::Read && option == "--force") {
            command.force = true;
        } else if (programs && option == "--from") {
            if (!file(command.from)) return usage("--from needs a file name");
        } else if (programs && option == "--yes") {
            command.yes = true;
        } else if (programs && option == "--log") {
            command.log = true;
        } else if (kind == CommandKind::Store && option == "--keep-date") {
            command.keepDate = true;
        } else if (kind == CommandKind::Series && option == "--change") {
            std::string change;
            if (!text(change)) return usage("--change needs FIELD=VALUE");
            // --change may repeat; each FIELD=VALUE is kept unparsed, in the order given.
            command.changes.push_back(change);
        } else if (kind == CommandKind::Series && option == "--changes") {
            if (!file(command.changesFile)) return usage("--changes needs a file name");
        } else if ((kind == CommandKind::Store || kind == CommandKind::Series) &&
                   option == "--dry-run") {
            command.dryRun = true;
        } else if (kind == CommandKind::History && option == "--room") {
            if (!text(command.room)) return usage("--room needs a room number");
        } else if (kind == CommandKind::History && option == "--serial") {
            if (!text(command.serial)) return usage("--serial needs a serial number");
        } else if (kind == CommandKind::History && option == "--find") {
            if (!text(command.findNumber)) return usage("--find needs a phone number");
        } else if (kind == CommandKind::History && option == "--latest") {
            command.latest = true;
        } else if (kind == CommandKind::History && option == "--csv") {
            command.csv = true;
        } else if (kind == CommandKind::Series && option == "--rooms") {
            if (!text(command.rooms)) return usage("--rooms needs a list of rooms");
        } else if (kind == CommandKind::Series && option == "--auto") {
            command.autoConnect = true;
        } else if (kind == CommandKind::Series && option == "--resume") {
            command.resume = true;
        } else if (kind == CommandKind::Series && option == "--restart") {
            command.restart = true;
        } else if (kind == CommandKind::Series && option == "--no-backups") {
            command.noBackups = true;
        } else if (kind == CommandKind::Series &&
                   (option == "--installer" || option == "--company")) {
            // The name goes into installer or company by the option's spelling; once set, the
            // optional holds a name, so the remembered one is not used.
            std::string name;
            if (!text(name)) return usage(option + " needs a name");
            (option == "--installer" ? command.installer : command.company) = name;
        } else if (kind == CommandKind::Report && option == "--out") {
            if (!file(command.out)) return usage("--out needs a file name");
        } else if (kind == CommandKind::Report && option.rfind("--", 0) != 0) {
            // A word without a leading -- is report's journal, and a second one is refused.
            if (!command.journal.empty()) return usage("report takes one journal");
            command.journal = pathFromUtf8(option);
        } else if (kind == CommandKind::Trace && option.rfind("--", 0) != 0) {
            command.sources.push_back(option);
        } else if (kind == CommandKind::Diff && option.rfind("--", 0) != 0) {
            // Only words with the com: prefix are checked here; any other word is kept as a file
            // name.
            if (option.rfind("com:", 0) == 0 && !comSource(option))
                return usage("com:N needs a port number from 1 to 3");
            command.sources.push_back(option);
        } else {
            // Reached by unknown options and by bare words under commands that take none.
            return usage("'" + option + "' is not an option of " + name);
        }
    }
    // These checks need the whole line, since options come in any order; the first failing one
    // decides the message.
    if (takesCom && !comGiven) return usage(name + " needs --com N");
    const bool changes = !command.changes.empty() || !command.changesFile.empty();
    if (changes && !command.from.empty())
        return usage("--from stores a palette, --change and --changes only some fields: give one");
    // Store has no change options, so it always needs --from; series needs either --from or
    // changes.
    if (programs && command.from.empty() && !changes) return usage(name + " needs --from FILE");
    if (kind == CommandKind::Series && command.rooms.empty())
        return usage("series needs --rooms LIST");
    if (command.resume && command.restart)
        return usage("--resume goes on with the journal, --restart sets it aside: give one");
    if (const std::string problem = historyChoiceProblem(command); !problem.empty())
        return usage(problem);
    // The loop accepts any number of bare words, so the counts are checked here: diff needs
    // exactly two sources, trace exactly one.
    if (kind == CommandKind::Diff && command.sources.size() != 2)
        return usage("diff needs two palette files or com:N");
    if (kind == CommandKind::Trace && command.sources.size() != 1)
        return usage("trace needs one trace file");
    if (command.force && command.to.empty()) return usage("--force replaces the file of --to");
    if (command.dryRun && command.log) return usage("--dry-run stores nothing to log");
    // A series dry run only compares changes, so --from alone is refused; store's --dry-run needs
    // no changes.
    if (kind == CommandKind::Series && command.dryRun && !changes)
        return usage("--dry-run goes with --change or --changes");
    if (command.dryRun && (command.resume || command.restart))
        return usage("--dry-run writes no journal to resume or restart");
    return {command, {}};
}

}  // namespace quarvo::cli
