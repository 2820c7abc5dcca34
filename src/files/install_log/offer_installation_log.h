#pragma once
// After a store that Verify found good: offer to log the unit in the
// installation log (facility, room, serial number, installation date).

#include <string>

#include "core/context.h"
#include "core/device/operation_outcome.h"
#include "files/install_log/install_log_file.h"

namespace quarvo {

inline const std::string kInstallLogQuestion = "STORE DATA in EXCEL FILE ?";
inline const std::string kInstallLogTitle = "EXCEL";

// "Year.Month.Date" for first entries, else the selected entries: "2007.JULY.5".
std::string InstallDateText(const Controls& controls);

// The green area's entry for the log.
InstallLogEntry InstallLogEntryFromGreenArea(const Controls& controls);

// Asks "STORE DATA in EXCEL FILE ?" (title "EXCEL"); on Yes appends the entry
// to the log at `path`. A failure shows a box naming the file and the reason;
// the log then stays as it was. Done, Declined (No), or Failed (FileProblem)
// with that box.
OperationOutcome OfferInstallationLog(Context& ctx, const std::string& path = kInstallLogPath);

}  // namespace quarvo
