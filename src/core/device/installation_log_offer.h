#pragma once
// After a store that Verify found good: the question whether to log the unit
// in the installation log. The front ends give the append itself
// (files/install_log/green_area_log.h), which the core cannot reach.

#include <functional>
#include <optional>
#include <string>

#include "core/context.h"
#include "core/device/operation_outcome.h"

namespace quarvo {

inline const std::string kInstallLogQuestion = "STORE DATA in EXCEL FILE ?";
inline const std::string kInstallLogTitle = "EXCEL";

// Logs the green area: nothing when written, else the text of the box that
// says why not.
using InstallLogWriter = std::function<std::optional<std::string>(const Controls&)>;

// Asks "STORE DATA in EXCEL FILE ?" (title "EXCEL"); on Yes logs the green
// area through `write`. A failure shows its box. Done, Declined (No), or
// Failed (FileProblem) with that box.
OperationOutcome askForInstallationLog(Context& ctx, const InstallLogWriter& write);

}  // namespace quarvo
