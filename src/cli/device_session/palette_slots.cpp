#include "cli/device_session/palette_slots.h"

#include "core/params/parameter_set_ops.h"
#include "core/platform/headless_controls.h"
#include "files/palette/palette_date.h"
#include "files/palette/palette_operations.h"

namespace quarvo::cli {

ParameterSet packedGreenArea(const Controls& controls) {
    ModVelmora packed;
    PackNewValues(packed, controls);
    return packed.Slots;
}

PaletteSlots packedPaletteSlots(const std::filesystem::path& file, TerminalDialogs& dialogs,
                                const Clock& clock, bool keepDate) {
    ModVelmora state;
    HeadlessControls controls(state, clock);
    TerminalDialogs::Consent asked(dialogs,
                                   kReadPaletteQuestion);  // the command line named the file
    PaletteSlots result;
    result.outcome = readFromPalette(controls, dialogs, file, RuleBreaks::Refuse);
    if (!result.outcome.isDone()) return result;
    if (keepDate && !selectPaletteDate(controls, dialogs, file)) {
        result.outcome = OperationOutcome::failed(FailureCause::FileProblem);
        return result;
    }
    result.records = packedGreenArea(controls);
    return result;
}

}  // namespace quarvo::cli
