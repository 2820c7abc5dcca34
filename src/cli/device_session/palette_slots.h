#pragma once
// A palette file as the 59 records a store would send: checked as READ from
// Palette checks it, then its values straight into slots, with the
// installation date the file holds. No green area is filled.

#include <filesystem>

#include "cli/terminal/terminal_dialogs.h"
#include "core/device/operation_outcome.h"
#include "core/state/mod_velmora.h"

namespace quarvo::cli {

struct PaletteSlots {
    OperationOutcome outcome;  // Failed when the file was refused; its box said why
    ParameterSet records{};
};

PaletteSlots paletteFileSlots(const std::filesystem::path& file, TerminalDialogs& dialogs);

}  // namespace quarvo::cli
