#pragma once
// Who programs the units, as the program remembers it between series (the
// Facility window asks once; quarvo-cli series takes --installer and
// --company): written into the series journal and onto the handover report.

#include <string>

namespace quarvo::qt_platform {

struct InstallerNames {
    std::string name;     // UTF-8
    std::string company;  // UTF-8
};

InstallerNames rememberedInstaller();

// Keeps both for the next series; an empty one is kept empty.
void rememberInstaller(const InstallerNames& names);

}  // namespace quarvo::qt_platform
