#pragma once
// What the installation log takes from the green area (facility, room, serial
// number, installation date), and the append of it. Whether to log is asked
// by the operation (core/device/installation_log_offer.h).

#include <optional>
#include <string>

#include "core/platform/controls.h"
#include "files/install_log/install_log_file.h"

namespace quarvo {

// "Year.Month.Date" for first entries, else the selected entries: "2007.JULY.5".
std::string installDateText(const Controls& controls);

// The green area's entry for the log.
InstallLogEntry installLogEntryFromGreenArea(const Controls& controls);

// Appends the green area's entry to the log at `path`. Nothing when written;
// else the text of the box that says so, naming the file and the reason (the
// log then stays as it was).
std::optional<std::string> logGreenArea(const Controls& controls,
                                        const std::string& path = kInstallLogPath);

}  // namespace quarvo
