#pragma once
// STORE in Palette and READ from Palette: the green area to and from the
// palette file, with their questions and boxes.

#include <filesystem>
#include <string>
#include <vector>

#include "core/device/operation_outcome.h"
#include "core/platform/controls.h"
#include "core/platform/dialogs.h"
#include "files/palette/palette_check.h"
#include "files/palette/palette_record.h"

namespace quarvo {

inline const std::filesystem::path kPaletteFile = "palette_10";

// Box texts and titles, exact.
inline const std::string kStorePaletteQuestion = "          STORE in PALETTE.";
inline const std::string kStorePaletteTitle = "Store in Palette";
inline const std::string kPaletteStoredText = " The Information has been STORED in the Palette";
inline const std::string kReadPaletteQuestion = "           READ from PALETTE";
inline const std::string kReadPaletteTitle = "Read Palette";

// Asks, then writes `record` into the file. The old file is replaced only
// once the new one is complete on disk; any failure, and a text the format
// cannot hold (a double quote), leaves it as it was and says why. Done,
// Declined (No), or Failed (FileProblem) with the box that said why.
OperationOutcome storePaletteRecord(const PaletteRecord& record, Dialogs& dialogs,
                                    const std::filesystem::path& file = kPaletteFile);

// Asks, then writes the green area into the file: its values as they stand
// (greenAreaParameters), each light's colour as shown and the PC software
// version box beside them. The old file is replaced only once the new one is
// complete on disk; any failure, and a text the format cannot hold (a double
// quote), leaves it as it was and says why. Done, Declined (No), or Failed
// (FileProblem) with the box that said why.
OperationOutcome storeInPalette(Controls& controls, Dialogs& dialogs,
                                const std::filesystem::path& file = kPaletteFile);

// What loading does with values the green area's own rules would not take.
enum class RuleBreaks {
    Mark,    // load them, mark each such field and say how many in a box (the window)
    Refuse,  // load nothing and name them (quarvo-cli: they never reach a unit;
             // its boxes speak of no green area)
};

// A palette file as READ from Palette takes it in, before any control changes.
struct CheckedPalette {
    OperationOutcome outcome;                  // as readFromPalette's, the green area aside
    PaletteRecord record{};                    // when done: all 65 fields, in the unit's bytes
    std::vector<PaletteRuleBreak> ruleBreaks;  // when done with `Mark`: the fields to mark
};

// READ from Palette's question, reading and checks, with its boxes, for a
// front end that takes the record itself.
CheckedPalette readCheckedPalette(Dialogs& dialogs, const std::filesystem::path& file,
                                  RuleBreaks ruleBreaks);

// Asks, then loads the file into the green area. All 65 fields are read and
// checked before any control changes; a file that cannot be read whole, or
// whose UTF-8 text holds a character the unit cannot show, leaves the green
// area as it was and says why. The date lists keep their selection. Done,
// Declined (No), Failed (FileProblem) with its box, or Failed (RefusedValues)
// for a character the unit lacks and, with `Refuse`, with the box naming
// every field refused.
OperationOutcome readFromPalette(Controls& controls, Dialogs& dialogs,
                                 const std::filesystem::path& file = kPaletteFile,
                                 RuleBreaks ruleBreaks = RuleBreaks::Mark);

}  // namespace quarvo
