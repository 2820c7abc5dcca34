#pragma once
// The series journal at the start of a series: where it is, whether it was
// written for this palette and room list, which rooms it has as verified,
// and --restart's fresh start.

#include <optional>
#include <set>
#include <string>

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/terminal_dialogs.h"
#include "files/series/series_journal.h"

namespace quarvo::cli {

// "Series journal: /home/.../quarvo-series.csv"
std::string JournalPlaceLine();

struct JournalStart {
    std::optional<ExitStatus> refused;    // the series must not start (said why)
    std::set<std::string> verifiedRooms;  // with --resume: the rooms to skip
};

// A journal written for another palette or room list (or one that cannot be
// read) is refused unless --restart, which keeps it under a new name; so rows
// of two series never mix and --resume never skips a room another palette
// verified.
JournalStart StartJournal(const CommandLine& command, const SeriesIdentity& identity,
                          TerminalDialogs& dialogs);

}  // namespace quarvo::cli
