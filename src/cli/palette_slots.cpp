/*
 * Turns a palette file into the records a store would send. A fresh state and headless controls
 * start up as the window does, then the palette is read into the green area, refusing rule breaks.
 * With keepDate, the file's own installation date is selected. Finally the green area is packed
 * into slots. Any failed step returns its outcome with no records filled.
 */
#include "cli/palette_slots.h"

#include "cli/headless_controls.h"
#include "cli/palette_date.h"
#include "core/params/parameter_set_ops.h"
#include "files/palette/palette_operations.h"

namespace quarvo::cli {

ParameterSet packedGreenArea(const Controls& controls) {
    // Starts as a default-constructed state. PackNewValues writes the green area's values into it,
    // and only its slots are kept.
    ModVelmora packed;
    PackNewValues(packed, controls);
    return packed.Slots;
}

PaletteSlots packedPaletteSlots(const std::filesystem::path& file, TerminalDialogs& dialogs,
                                const Clock& clock, bool keepDate) {
    ModVelmora state;
    HeadlessControls controls(state, clock);
    // Lives until the function returns, so it covers both the palette read and the date selection
    // below.
    TerminalDialogs::Consent asked(dialogs,
                                   kReadPaletteQuestion);  // the command line named the file
    PaletteSlots result;
    result.outcome = readFromPalette(controls, dialogs, file, RuleBreaks::Refuse);
    if (!result.outcome.isDone()) return result;
    if (keepDate && !selectPaletteDate(controls, dialogs, file)) {
        // A date that cannot be selected is reported as a file problem, and records stays empty.
        result.outcome = OperationOutcome::failed(FailureCause::FileProblem);
        return result;
    }
    result.records = packedGreenArea(controls);
    return result;
}

}  // namespace quarvo::cli
