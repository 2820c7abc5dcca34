#pragma once
// quarvo-cli's command line: which command, with which options, or why the
// line is not understood.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quarvo::cli {

enum class CommandKind { Help, Version, Read, Store, Ports, History, Diff, Series, Trace, Report };

struct CommandLine {
    CommandKind kind = CommandKind::Help;
    std::string helpFor;         // the command whose --help was asked; empty for the program's
    int com = 0;                 // 1..3
    std::filesystem::path to;    // read --to
    bool force = false;          // read --to: replace an existing file
    std::filesystem::path from;  // store, series --from
    std::vector<std::string> changes;   // series --change: FIELD=VALUE each, as given
    std::filesystem::path changesFile;  // series --changes: a file of FIELD=VALUE lines
    bool yes = false;
    bool log = false;
    bool keepDate = false;  // store: the file's installation date instead of today's
    bool dryRun = false;    // store, series --change: compare only, send nothing after the read
    bool quiet = false;
    std::filesystem::path trace;       // read, store, series, diff --trace: the line trace's file
    std::string room;                  // history --room
    std::string serial;                // history --serial
    std::string findNumber;            // history --find: a phone number, as typed
    bool latest = false;               // history --latest: the newest backup of every unit
    bool csv = false;                  // history --find/--latest: CSV for a spreadsheet
    std::vector<std::string> sources;  // diff: A and B (file or com:N); trace: the file; UTF-8
    std::string rooms;                 // series --rooms
    bool autoConnect = false;          // series --auto
    bool resume = false;               // series --resume
    bool restart = false;              // series --restart
    bool noBackups = false;            // series --no-backups
    std::filesystem::path journal;     // report: the series journal; empty: the default
    std::filesystem::path out;         // report --out; empty: a new name beside the journal
    // series --installer and --company; none: the names remembered.
    std::optional<std::string> installer;
    std::optional<std::string> company;
};

struct ParsedCommandLine {
    std::optional<CommandLine> command;
    std::string usageError;  // one line, when `command` is empty
};

inline constexpr int kFirstCom = 1;
inline constexpr int kLastCom = 3;

// `arguments` in UTF-8, without the program's name (see programArguments).
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The --help text of the program (empty name) or of one command.
std::string helpText(const std::string& command);

// "com:2" -> 2; nothing for anything else (a file name).
std::optional<int> comSource(const std::string& text);

}  // namespace quarvo::cli
