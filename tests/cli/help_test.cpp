// quarvo-cli's help names every command, each command's help the options it
// takes, and the man page every command and option. The options are taken from the parser's own
// source, and which command takes which from the parser itself, so a new option cannot be left out
// of the texts unnoticed.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/arguments/command_line.h"

namespace quarvo::cli {
namespace {

const std::vector<std::string> kCommands{"read",    "store", "series", "diff",
                                         "history", "ports", "trace",  "report"};

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "--option" the parser compares an argument with.
std::set<std::string> parsedOptions() {
    const std::string source = fileText(QUARVO_COMMAND_LINE_SOURCE);
    const std::regex compared(R"(option == "(--[a-z-]+)\")");
    std::set<std::string> options;
    for (std::sregex_iterator it(source.begin(), source.end(), compared), end; it != end; ++it)
        options.insert((*it)[1]);
    options.erase("--help");
    return options;
}

bool takes(const std::string& command, const std::string& option) {
    const std::string error = parseCommandLine({command, option, "1"}).usageError;
    return error.find("'" + option + "' is not an option") == std::string::npos;
}

// The man page's text with its escaped hyphens as plain ones.
std::string manPage() {
    std::string text = fileText(QUARVO_MAN_PAGE);
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
        text.erase(at, 1);
    return text;
}

TEST(CliHelp, TheOptionsAreFoundInTheParser) {
    const std::set<std::string> options = parsedOptions();
    EXPECT_GE(options.size(), 15u);
    EXPECT_EQ(options.count("--com"), 1u);
    EXPECT_EQ(options.count("--no-backups"), 1u);
    for (const std::string& option : options) {
        bool someCommand = false;
        for (const std::string& command : kCommands)
            someCommand = someCommand || takes(command, option);
        EXPECT_TRUE(someCommand) << option << " is taken by no command";
    }
}

TEST(CliHelp, EveryCommandsHelpNamesItsOptions) {
    for (const std::string& command : kCommands) {
        const std::string help = helpText(command);
        EXPECT_EQ(help.rfind("Usage: quarvo-cli " + command, 0), 0u) << help;
        for (const std::string& option : parsedOptions()) {
            if (takes(command, option)) {
                EXPECT_NE(help.find(option), std::string::npos) << command << " " << option;
            }
        }
    }
}

TEST(CliHelp, TheProgramsHelpNamesEveryCommandAndTheManPageEveryOption) {
    const std::string help = helpText("");
    const std::string man = manPage();
    ASSERT_FALSE(man.empty()) << QUARVO_MAN_PAGE;
    for (const std::string& command : kCommands) {
        EXPECT_NE(help.find("  " + command + " "), std::string::npos) << command;
        EXPECT_NE(man.find(".B " + command), std::string::npos) << command;
    }
    for (const std::string& option : parsedOptions())
        EXPECT_NE(man.find(option), std::string::npos) << option;
    for (const char* option : {"--help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
        EXPECT_NE(man.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace quarvo::cli
