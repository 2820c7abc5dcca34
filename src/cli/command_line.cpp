/*
 * Parses the arguments of three commands, read, store and ports, and holds their help texts.
 * parseCommandLine takes the command word first, then the options in any order, and checks the
 * required options once the line is read. helpText maps a command name to its text.
 */
#include "cli/command_line.h"

#include <charconv>
#include <cstddef>

namespace quarvo::cli {

namespace {

const std::string kProgramHelp =
    "Usage: quarvo-cli COMMAND [OPTIONS]\n"
    "\n"
    "Reads, backs up, clones and programs room alarm-and-dialler units over a\n"
    "serial line, with the same operations and texts as the Quarvo window.\n"
    "\n"
    "Commands:\n"
    "  read  --com N [--to FILE]            read the unit; print its fields\n"
    "  store --com N --from FILE [--yes]    store a palette file into the unit,\n"
    "        [--log] [--keep-date]          read it back and verify\n"
    "  ports                                list COM1..COM3, their devices and state\n"
    "\n"
    "Options for read and store:\n"
    "  --quiet    no progress on standard error (boxes are still printed)\n"
    "  --help     help for the command\n"
    "\n"
    "Results go to standard output; progress and the window's message boxes\n"
    "go to standard error.\n"
    "\n"
    "Exit status: 0 done (store: only after VERIFY SUCEEDED !); 1 the unit or\n"
    "the file ended the operation otherwise; 2 usage; 3 the port could not be\n"
    "opened.\n";

const std::string kReadHelp =
    "Usage: quarvo-cli read --com N [--to FILE] [--quiet]\n"
    "\n"
    "Checks the unit's software version and reads its 59 fields, as READ from\n"
    "Device does. Prints every field as a table on standard output: slot,\n"
    "field name and the value exactly as the unit sent it, in double quotes so\n"
    "trailing blanks show (\\r, \\n, \\\\, \\\" and \\xHH stand for other bytes).\n"
    "\n"
    "  --com N     the port, 1 to 3 (see quarvo-cli ports)\n"
    "  --to FILE   also write what was read as a palette file; READ from\n"
    "              Palette loads it into the green area as the values the\n"
    "              yellow area showed (light colours from the letters, the\n"
    "              PC software version text as the window has it)\n"
    "  --quiet     no progress on standard error\n"
    "\n"
    "Exit status: 0 read complete; 1 the unit answered otherwise (the message\n"
    "is printed); 2 usage; 3 the port could not be opened.\n";

const std::string kStoreHelp =
    "Usage: quarvo-cli store --com N --from FILE [--yes] [--log] [--keep-date]\n"
    "                        [--quiet]\n"
    "\n"
    "Loads the palette file into the green area as READ from Palette does\n"
    "(same checks, same refusals; the installation date is today's, as in a\n"
    "freshly started window), then runs STORE into Device: version check,\n"
    "confirmation, transfer, read-back and Verify.\n"
    "\n"
    "  --com N       the port, 1 to 3 (see quarvo-cli ports)\n"
    "  --from FILE   the palette file to store\n"
    "  --yes         agree to the confirmation; without it the question is\n"
    "                asked on the terminal, and refused when there is none\n"
    "  --log         after VERIFY SUCEEDED !, append the unit to the\n"
    "                installation log (test999a.csv in the current folder)\n"
    "  --keep-date   select the installation date the file holds instead of\n"
    "                today's (to clone a unit, date included)\n"
    "  --quiet       no progress on standard error\n"
    "\n"
    "Exit status: 0 only after VERIFY SUCEEDED !; 1 any other end; 2 usage;\n"
    "3 the port could not be opened.\n";

const std::string kPortsHelp =
    "Usage: quarvo-cli ports\n"
    "\n"
    "Lists COM1 to COM3, the device each stands for on this system (the link\n"
    "~/.quarvo/comN when there is one) and its state: present, missing, in use\n"
    "or no permission. Each port is opened and closed at once to find out.\n"
    "\n"
    "Exit status: 0; 2 usage.\n";

// The failing result carries no command, and the message reads "quarvo-cli: PROBLEM (try
// 'quarvo-cli --help')".
ParsedCommandLine usage(const std::string& problem) {
    return {std::nullopt, "quarvo-cli: " + problem + " (try 'quarvo-cli --help')"};
}

std::optional<int> comNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // Only a whole decimal number from 1 to 3 passes: "3" gives 3, while "3 " stops early, ""
    // fails in from_chars and "7" is out of range, so each of these gives nothing.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || value < kFirstCom || value > kLastCom)
        return std::nullopt;
    return value;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    // An empty line is refused rather than answered with the program's help.
    if (arguments.empty()) return usage("no command given");
    const std::string& name = arguments[0];
    CommandLine command;
    // The default kind Help with an empty helpFor asks for the program's own help; any further
    // word is refused.
    if (name == "--help" || name == "-h" || name == "help") {
        if (arguments.size() > 1) return usage("--help takes no arguments");
        return {command, {}};
    }
    // Any other first word, including an option such as --com, is an unknown command.
    if (name == "read") {
        command.kind = CommandKind::Read;
    } else if (name == "store") {
        command.kind = CommandKind::Store;
    } else if (name == "ports") {
        command.kind = CommandKind::Ports;
    } else {
        return usage("unknown command '" + name + "'");
    }

    // ports probes every port itself, so --com and --quiet are refused for it, and it does not
    // need --com.
    const bool takesDeviceOptions = command.kind != CommandKind::Ports;
    bool comGiven = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string* {
            // Moves i onto the option's argument so the loop skips it. Example: store --from a.txt
            // --yes: at i=1 it returns "a.txt" and sets i=2, and the loop's ++i reaches --yes.
            return i + 1 < arguments.size() ? &arguments[++i] : nullptr;
        };
        // --help after the command returns at once; options after it are never checked.
        if (option == "--help" || option == "-h") {
            CommandLine help;
            help.helpFor = name;
            return {help, {}};
        } else if (takesDeviceOptions && option == "--com") {
            const std::string* text = value();
            const std::optional<int> com = text ? comNumber(*text) : std::nullopt;
            // A missing number and a bad one give the same message; a repeated --com replaces the
            // earlier port.
            if (!com) return usage("--com needs a port number from 1 to 3");
            command.com = *com;
            comGiven = true;
        } else if (takesDeviceOptions && option == "--quiet") {
            command.quiet = true;
        } else if (command.kind == CommandKind::Read && option == "--to") {
            const std::string* file = value();
            // The next word is taken whatever it is, so --to --quiet names a file called --quiet.
            // Only a missing or empty word is refused.
            if (!file || file->empty()) return usage("--to needs a file name");
            command.to = *file;
        } else if (command.kind == CommandKind::Store && option == "--from") {
            const std::string* file = value();
            if (!file || file->empty()) return usage("--from needs a file name");
            command.from = *file;
        } else if (command.kind == CommandKind::Store && option == "--yes") {
            // Flags may repeat; a second one changes nothing.
            command.yes = true;
        } else if (command.kind == CommandKind::Store && option == "--log") {
            command.log = true;
        } else if (command.kind == CommandKind::Store && option == "--keep-date") {
            command.keepDate = true;
        } else {
            // Catches unknown words and options that belong to the other command, such as --to
            // under store.
            return usage("'" + option + "' is not an option of " + name);
        }
    }
    // Checked after the loop because --com may come anywhere on the line.
    if (takesDeviceOptions && !comGiven) return usage(name + " needs --com N");
    if (command.kind == CommandKind::Store && command.from.empty())
        return usage("store needs --from FILE");
    return {command, {}};
}

// Only exact names match. An empty name, which is how the program's own --help arrives, and any
// unknown word both give the program's help.
std::string helpText(const std::string& command) {
    if (command == "read") return kReadHelp;
    if (command == "store") return kStoreHelp;
    if (command == "ports") return kPortsHelp;
    return kProgramHelp;
}

}  // namespace quarvo::cli
