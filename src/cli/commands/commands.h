#pragma once
// quarvo-cli's commands; each returns the program's exit status.

#include "cli/arguments/command_line.h"

namespace quarvo::cli {

int runRead(const CommandLine& command);
int runStore(const CommandLine& command);
int runPorts();
int runHistory(const CommandLine& command);
int runDiff(const CommandLine& command);
int runSeries(const CommandLine& command);
int runTrace(const CommandLine& command);
int runReport(const CommandLine& command);  // needs a QGuiApplication

}  // namespace quarvo::cli
