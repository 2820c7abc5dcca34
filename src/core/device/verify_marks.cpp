#include "core/device/verify_marks.h"

#include <array>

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

// The entry a date list shows at `index`, as the lists hold them.
std::string listEntry(VerifyKind kind, int index) {
    static const std::array<const char*, 13> months{"Month", "JAN",  "FEB",  "MAR", "APR",
                                                    "MAY",   "JUNE", "JULY", "AUG", "SEP",
                                                    "OCT",   "NOV",  "DEC"};
    if (kind == VerifyKind::Month && index >= 0 && index < static_cast<int>(months.size()))
        return months[static_cast<std::size_t>(index)];
    if (index == 0) return kind == VerifyKind::Day ? "Date" : "Year";
    if (kind == VerifyKind::Year && index > 0) return std::to_string(2002 + index);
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
    ModVelmora scratch;  // the checks' own state, kept apart from Verify's
    std::vector<VerifyDifference> differences;
    for (const VerifyCheck& check : verifyChecks()) {
        if (runVerifyCheck(check, controls, scratch) == CheckResult::Pass) continue;
        differences.push_back({&check, "Unit: \"" + readable(controls.text(check.yellow)) +
                                           "\" / New: \"" + readable(newValueOf(check, controls)) +
                                           "\""});
    }
    return differences;
}

void MarkVerifyDifferences(Controls& controls) {
    const std::vector<VerifyDifference> differences = verifyDifferences(controls);
    controls.clearDifferenceMarks();
    for (const VerifyDifference& d : differences)
        controls.markDifference(d.check->yellow, d.check->green, d.tip);
}

}  // namespace quarvo
