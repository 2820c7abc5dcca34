/*
 * Reads a palette file into the slot records a store would send, without filling any green area.
 * The file is checked under RuleBreaks::Refuse, its installation date must fit, and then its
 * parameters are packed into slots. A refusal returns with the outcome not Done and records left
 * value-initialised.
 */
#include "cli/device_session/palette_slots.h"

#include "core/params/unit_parameters.h"
#include "files/palette/palette_date.h"
#include "files/palette/palette_operations.h"
#include "files/palette/palette_parameters.h"

namespace quarvo::cli {

PaletteSlots paletteFileSlots(const std::filesystem::path& file, TerminalDialogs& dialogs) {
    TerminalDialogs::Consent asked(dialogs,
                                   kReadPaletteQuestion);  // the command line named the file
    PaletteSlots result;
    const CheckedPalette checked = readCheckedPalette(dialogs, file, RuleBreaks::Refuse);
    result.outcome = checked.outcome;
    if (!result.outcome.isDone()) return result;
    // A palette whose date does not fit is reported as Failed with FileProblem, the same way as
    // other file refusals.
    if (!paletteDateFits(checked.record, dialogs, file)) {
        result.outcome = OperationOutcome::failed(FailureCause::FileProblem);
        return result;
    }
    result.records = slotsFromParameters(parametersOfPaletteRecord(checked.record));
    return result;
}

}  // namespace quarvo::cli
