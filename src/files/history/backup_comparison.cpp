#include "files/history/backup_comparison.h"

#include "core/device/verify_marks.h"
#include "core/params/unit_parameters.h"
#include "files/common/file_byte_source.h"
#include "files/palette/palette_parameters.h"
#include "files/palette/palette_record.h"

namespace quarvo {

namespace {

// Verify's tips say what the unit holds; here it is what the backup holds.
std::string backupTip(const std::string& verifyTip) {
    static const std::string unit = "Unit: ";
    if (verifyTip.compare(0, unit.size(), unit) != 0) return verifyTip;
    return "Backup: " + verifyTip.substr(unit.size());
}

}  // namespace

BackupComparison compareBackupWithGreenArea(const std::filesystem::path& backup,
                                            const Controls& window) {
    FileByteSource source(backup);
    const PaletteParse parse = parsePaletteRecord(source);
    if (!source.result().ok()) return {source.result(), {}};
    if (!parse.ok()) return {FileResult::failed("the file is no palette"), {}};

    // The unit holding the backup, read, beside the green area as it stands.
    const ParameterSet unit = slotsFromParameters(parametersOfPaletteRecord(parse.record));
    BackupComparison comparison;
    for (const VerifyDifference& d : verifyDifferencesWithUnit(unit, window))
        comparison.differences.push_back({d.check->green, backupTip(d.tip)});
    return comparison;
}

}  // namespace quarvo
