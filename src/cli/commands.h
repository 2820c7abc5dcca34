#pragma once
// quarvo-cli's three commands; each returns the program's exit status.

#include "cli/command_line.h"

namespace quarvo::cli {

int RunRead(const CommandLine& command);
int RunStore(const CommandLine& command);
int RunPorts();

}  // namespace quarvo::cli
