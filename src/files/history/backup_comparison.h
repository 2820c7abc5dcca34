#pragma once
// A backup compared with the green area: which green fields would Verify find
// different if the unit held the backup again. The backup is taken into a
// scratch window as a READ of such a unit would show it, beside the green
// area as it stands, and Verify's own checks run on the pair; the window's
// own controls are only read.

#include <filesystem>
#include <string>
#include <vector>

#include "core/controls/control_id.h"
#include "core/platform/controls.h"
#include "files/common/file_result.h"

namespace quarvo {

struct GreenDifference {
    ControlId green;
    std::string tip;  // Backup: "..." / New: "..."
};

struct BackupComparison {
    FileResult result = FileResult::done();    // failed: the backup could not be read, and why
    std::vector<GreenDifference> differences;  // in Verify's order
};

BackupComparison CompareBackupWithGreenArea(const std::filesystem::path& backup,
                                            const Controls& window);

}  // namespace quarvo
