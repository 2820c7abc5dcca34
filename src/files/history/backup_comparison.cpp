#include "files/history/backup_comparison.h"

#include <charconv>

#include "core/device/verify_checks.h"
#include "core/device/verify_marks.h"
#include "core/params/parameter_set_ops.h"
#include "core/platform/control_table.h"
#include "core/state/mod_velmora.h"
#include "files/common/file_byte_source.h"
#include "files/palette/palette_fields.h"
#include "files/palette/palette_record.h"

namespace quarvo {

namespace {

// A date list position as the palette keeps it; what is none reads as 0,
// as a backup writes a date the unit held outside its lists.
int listPosition(const std::string& field) {
    std::size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const std::size_t end = field.find_last_not_of(' ') + 1;
    int value = 0;
    const auto [at, error] = std::from_chars(field.data() + first, field.data() + end, value);
    return error == std::errc{} && at == field.data() + end && value >= 0 ? value : 0;
}

// The record's values in the scratch window's green controls.
void putIntoGreen(const PaletteRecord& record, Controls& scratch) {
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        switch (field.value) {
            case PaletteValue::Text:
                scratch.setText(field.control, record[i]);
                break;
            case PaletteValue::Colour:
                scratch.setBackground(field.control, parseColourField(record[i]).value_or(0));
                break;
            case PaletteValue::ListIndex:
                scratch.setIndex(field.control, listPosition(record[i]));
                break;
        }
    }
}

// Verify's tips say what the unit holds; here it is what the backup holds.
std::string backupTip(const std::string& verifyTip) {
    static const std::string unit = "Unit: ";
    if (verifyTip.compare(0, unit.size(), unit) != 0) return verifyTip;
    return "Backup: " + verifyTip.substr(unit.size());
}

}  // namespace

BackupComparison CompareBackupWithGreenArea(const std::filesystem::path& backup,
                                            const Controls& window) {
    FileByteSource source(backup);
    const PaletteParse parse = parsePaletteRecord(source);
    if (!source.result().ok()) return {source.result(), {}};
    if (!parse.ok()) return {FileResult::failed("the file is no palette"), {}};

    // The unit holding the backup, read: its records shown in the yellow area.
    ControlTable scratch;
    putIntoGreen(parse.record, scratch);
    ModVelmora unit;
    PackNewValues(unit, scratch);
    ShowDeviceValues(unit, scratch);

    // Beside it the green area as it stands.
    for (const VerifyCheck& check : verifyChecks()) {
        scratch.setText(check.green, window.text(check.green));
        scratch.setIndex(check.green, window.index(check.green));
    }
    BackupComparison comparison;
    for (const VerifyDifference& d : verifyDifferences(scratch))
        comparison.differences.push_back({d.check->green, backupTip(d.tip)});
    return comparison;
}

}  // namespace quarvo
