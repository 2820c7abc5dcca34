#pragma once
// quarvo-cli's commands; each returns the program's exit status.

#include "cli/command_line.h"

namespace quarvo::cli {

int RunRead(const CommandLine& command);
int RunStore(const CommandLine& command);
int RunPorts();
int RunHistory(const CommandLine& command);
int RunDiff(const CommandLine& command);
int RunSeries(const CommandLine& command);
int RunTrace(const CommandLine& command);
int RunReport(const CommandLine& command);  // needs a QGuiApplication

}  // namespace quarvo::cli
