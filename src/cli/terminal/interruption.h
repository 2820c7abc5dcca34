#pragma once
// Ctrl+C in quarvo-cli. While waiting for a unit it only asks the program to
// stop, so a series ends cleanly with its summary. While a unit is being
// read or programmed it ends the program at once, after saying which room
// was left unverified: the operations cannot be stopped half-way.

#include <string>

namespace quarvo::cli {

// Installs the handler (SIGINT on POSIX, the console control handler on
// Windows). Call once.
void catchInterruption();

// True once Ctrl+C was pressed outside a transfer.
bool stopWasRequested();

// While set, Ctrl+C prints `line` on standard error and exits with status 130.
void setTransferInterruptLine(const std::string& line);
void clearTransferInterruptLine();

}  // namespace quarvo::cli
