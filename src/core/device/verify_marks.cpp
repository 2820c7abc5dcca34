#include "core/device/verify_marks.h"

#include "core/params/parameter_set_ops.h"
#include "core/platform/control_table.h"
#include "core/state/date_lists.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

namespace {

// A value as an installer reads it in a tooltip: blanks at the end dropped
// (no check counts them), line breaks and other control characters visible.
std::string readable(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
    std::string shown;
    for (std::size_t i = 0; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < end && text[i + 1] == '\n') {
            shown += '\xB6';  // pilcrow: a line break
            ++i;
        } else if (c < 32) {
            shown += '\xB7';  // middle dot: another control character
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

// The entry a date list shows at `index`, as the lists hold them; an index
// beyond the list is named by the number it stands for.
std::string listEntry(VerifyKind kind, int index) {
    using date_lists::DateList;
    const DateList list = kind == VerifyKind::Year    ? DateList::Year
                          : kind == VerifyKind::Month ? DateList::Month
                                                      : DateList::Day;
    std::string entry = date_lists::entryAt(list, index);
    if (!entry.empty()) return entry;
    if (list == DateList::Year && index > 0) return std::to_string(date_lists::yearAt(index));
    return std::to_string(index);
}

std::string newValueOf(const VerifyCheck& check, const Controls& controls) {
    switch (check.kind) {
        case VerifyKind::Day:
        case VerifyKind::Month:
        case VerifyKind::Year:
            return listEntry(check.kind, controls.index(check.green));
        default:
            return controls.text(check.green);
    }
}

}  // namespace

std::vector<VerifyDifference> verifyDifferences(const Controls& controls) {
    std::vector<VerifyDifference> differences;
    for (const VerifyCheck& check : verifyChecks()) {
        if (runVerifyCheck(check, controls) == CheckResult::Pass) continue;
        differences.push_back({&check, "Unit: \"" + readable(controls.text(check.yellow)) +
                                           "\" / New: \"" + readable(newValueOf(check, controls)) +
                                           "\""});
    }
    return differences;
}

std::vector<VerifyDifference> verifyDifferencesWithUnit(const ParameterSet& unit,
                                                        const Controls& window) {
    // The unit's values shown as a READ would show them, beside the green
    // area as it stands, in a table of their own.
    ModVelmora held;
    held.Slots = unit;
    ControlTable pair;
    ShowDeviceValues(held, pair);
    for (const VerifyCheck& check : verifyChecks()) {
        pair.setText(check.green, window.text(check.green));
        pair.setIndex(check.green, window.index(check.green));
    }
    return verifyDifferences(pair);
}

void markVerifyDifferences(Controls& controls) {
    const std::vector<VerifyDifference> differences = verifyDifferences(controls);
    controls.clearDifferenceMarks();
    for (const VerifyDifference& d : differences)
        controls.markDifference(d.check->yellow, d.check->green, d.tip);
}

}  // namespace quarvo
