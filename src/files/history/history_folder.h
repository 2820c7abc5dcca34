#pragma once
// Where the backups of units are kept: the per-user data folder, so that
// they survive the folder the program was started in.

#include <filesystem>

namespace quarvo {

// Linux and other systems: $XDG_DATA_HOME/quarvo/history, by default
// ~/.local/share/quarvo/history. Windows: %LOCALAPPDATA%\Quarvo\history, the
// system's local application data folder when the variable is unset.
// Empty when the system names no such folder (no home).
std::filesystem::path historyFolder();

}  // namespace quarvo
