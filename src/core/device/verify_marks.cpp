#include "core/device/verify_marks.h"

#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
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

std::string newValueOf(const VerifyCheck& check, const CheckedValues& values) {
    switch (check.kind) {
        case VerifyKind::Day:
        case VerifyKind::Month:
        case VerifyKind::Year:
            return listEntry(check.kind, values.greenIndex);
        default:
            return values.green;
    }
}

// The differences among the checks, each with the values it compared.
template <typename ValuesOf>
std::vector<VerifyDifference> differencesOf(ValuesOf valuesOf) {
    std::vector<VerifyDifference> differences;
    for (const VerifyCheck& check : verifyChecks()) {
        const CheckedValues values = valuesOf(check);
        if (judgeVerifyCheck(check, values) == CheckResult::Pass) continue;
        differences.push_back({&check, "Unit: \"" + readable(values.yellow) + "\" / New: \"" +
                                           readable(newValueOf(check, values)) + "\""});
    }
    return differences;
}

// The yellow text a READ of `unit` shows for `check`; a control a READ leaves
// as it was shows nothing here, as a freshly started window would.
std::string shownByUnit(const ParameterSet& unit, const VerifyCheck& check) {
    for (const SlotBinding& binding : kSlotTable)
        if (binding.yellow == check.yellow) return shownText(binding, unit).value_or("");
    return {};
}

}  // namespace

std::vector<VerifyDifference> verifyDifferences(const Controls& controls) {
    return differencesOf([&](const VerifyCheck& check) { return checkedValues(check, controls); });
}

std::vector<VerifyDifference> verifyDifferencesWithUnit(const ParameterSet& unit,
                                                        const Controls& window) {
    // The unit's values as a READ would show them, beside the green area as it stands.
    return differencesOf([&](const VerifyCheck& check) {
        CheckedValues values = checkedValues(check, window);
        values.yellow = shownByUnit(unit, check);
        return values;
    });
}

void markVerifyDifferences(Controls& controls) {
    const std::vector<VerifyDifference> differences = verifyDifferences(controls);
    controls.clearDifferenceMarks();
    for (const VerifyDifference& d : differences)
        controls.markDifference(d.check->yellow, d.check->green, d.tip);
}

}  // namespace quarvo
