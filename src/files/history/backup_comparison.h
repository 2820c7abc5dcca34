#pragma once
// A backup compared with the green area: which green fields would Verify find
// different if the unit held the backup again. The backup's values are taken
// as a READ of such a unit would show them and Verify's own checks run
// against the green area as it stands; the window's own controls are only read.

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

BackupComparison compareBackupWithGreenArea(const std::filesystem::path& backup,
                                            const Controls& window);

}  // namespace quarvo
