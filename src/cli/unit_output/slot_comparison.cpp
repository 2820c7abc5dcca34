/*
 * Compares two parameter sets slot by slot and prints what differs. compareSlots walks slots 1 to
 * kParameterSlots, leaving the version slot out, and keeps each slot whose bytes differ with the
 * label from verifyLabelOfSlot; formatDifferences turns that list into lines, and printDifferences
 * writes them and maps an empty list to kExitDone.
 */
#include "cli/unit_output/slot_comparison.h"

#include <cstdio>

#include "cli/terminal/exit_status.h"
#include "cli/unit_output/field_table.h"
#include "core/device/verify_checks.h"
#include "core/params/slot_table.h"
#include "core/text/quoted_bytes.h"

namespace quarvo::cli {

namespace {

constexpr std::size_t kLabelColumn = 22;

}  // namespace

std::string verifyLabelOfSlot(int slot) {
    // Slots count from 1 and kSlotTable from 0, so slot 1 reads entry 0.
    const ControlId& green = kSlotTable[static_cast<std::size_t>(slot - 1)].green;
    // The first verify check on the slot's green control gives the label; with none, the control's
    // own name serves.
    for (const VerifyCheck& check : verifyChecks())
        if (check.green == green) return check.label;
    return green.str();
}

std::vector<SlotDifference> compareSlots(const ParameterSet& first, const ParameterSet& second) {
    std::vector<SlotDifference> differences;
    for (int slot = 1; slot <= kParameterSlots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        // Compared as whole strings, so a trailing blank alone makes a difference.
        if (first[at] != second[at])
            differences.push_back({slot, verifyLabelOfSlot(slot), first[at], second[at]});
    }
    return differences;
}

std::string formatDifferences(const std::vector<SlotDifference>& differences) {
    std::string text;
    for (const SlotDifference& difference : differences) {
        std::string label = difference.label;
        // Pads labels to 22 characters so the first values line up; longer labels are kept whole.
        if (label.size() < kLabelColumn) label.resize(kLabelColumn, ' ');
        text += label + "  " + quoteBytes(difference.first) + "  " + quoteBytes(difference.second) +
                "\n";
    }
    return text;
}

int printDifferences(const ParameterSet& first, const ParameterSet& second) {
    const std::vector<SlotDifference> differences = compareSlots(first, second);
    const std::string text = formatDifferences(differences);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return differences.empty() ? kExitDone : kExitFailed;
}

}  // namespace quarvo::cli
