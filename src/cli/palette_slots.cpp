#include "cli/palette_slots.h"

#include "cli/headless_controls.h"
#include "cli/palette_date.h"
#include "core/params/parameter_set_ops.h"
#include "files/palette/palette_operations.h"

namespace quarvo::cli {

ParameterSet PackedGreenArea(const Controls& controls) {
    ModVelmora packed;
    PackNewValues(packed, controls);
    return packed.Slots;
}

PaletteSlots PackedPaletteSlots(const std::filesystem::path& file, TerminalDialogs& dialogs,
                                const Clock& clock, bool keepDate) {
    ModVelmora state;
    HeadlessControls controls(state, clock);
    TerminalDialogs::Consent asked(dialogs,
                                   kReadPaletteQuestion);  // the command line named the file
    PaletteSlots result;
    result.outcome = ReadPalette(controls, dialogs, file, RuleBreaks::Refuse);
    if (!result.outcome.isDone()) return result;
    if (keepDate && !SelectPaletteDate(controls, dialogs, file)) {
        result.outcome = OperationOutcome::failed(FailureCause::FileProblem);
        return result;
    }
    result.records = PackedGreenArea(controls);
    return result;
}

}  // namespace quarvo::cli
