#pragma once
// A palette file as the 59 records a store would send: loaded into a
// headless green area as READ from Palette loads it, then packed.

#include <filesystem>

#include "cli/terminal/terminal_dialogs.h"
#include "core/device/operation_outcome.h"
#include "core/platform/clock.h"
#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"

namespace quarvo::cli {

struct PaletteSlots {
    OperationOutcome outcome;  // Failed (FileProblem) when the file was refused; its box said why
    ParameterSet records{};
};

// `keepDate`: the installation date the file holds; else today's, as a
// freshly started window has it.
PaletteSlots packedPaletteSlots(const std::filesystem::path& file, TerminalDialogs& dialogs,
                                const Clock& clock, bool keepDate);

// The green area `controls` holds, packed as the store packs it.
ParameterSet packedGreenArea(const Controls& controls);

}  // namespace quarvo::cli
