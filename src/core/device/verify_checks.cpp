/*
 * Builds Verify's fixed check table once and judges each check. A check pairs a yellow control
 * (what the unit sent) with a green one (the new value) and a kind that picks the comparison.
 * runVerifyCheck reads the two controls into CheckedValues and passes them to judgeVerifyCheck, so
 * the same judgement can also be made on values that do not come from the window. Failures are
 * reported in table order.
 */
#include "core/device/verify_checks.h"

#include <cmath>
#include <cstddef>

#include "core/state/date_lists.h"
#include "core/text/text_rules.h"

namespace quarvo {

namespace {

// "RedButtPhNr1" ... "RedButt--Prio": the label of a row field.
std::string rowLabel(Input input, RowField field) {
    std::string label(inputPrefix(input));
    label += "Butt";
    label += field == RowField::Prio ? std::string("--Prio") : std::string(rowFieldName(field));
    return label;
}

// checks.at throws if the loops add more than 58 checks, and the count test at the end catches
// fewer. The four single checks plus the six at the end leave 48 row checks, one per input and row
// field.
std::array<VerifyCheck, kVerifyCheckCount> buildChecks() {
    using K = VerifyKind;
    std::array<VerifyCheck, kVerifyCheckCount> checks{};
    std::size_t n = 0;
    auto add = [&](std::string label, ControlId yellowId, ControlId greenId, K kind) {
        checks.at(n++) = VerifyCheck{std::move(label), yellowId, greenId, kind};
    };

    add("Menu--PhNr", ctl::TxtMenuPhNr, ctl::TxtMenuNewPhNr, K::NumberAndFirstChar);
    add("Activities--PhNr", ctl::TxtActivitiesPhNr, ctl::TxtActivitiesNewPhNr,
        K::NumberAndFirstChar);
    add("MenuActivities--Delay", ctl::TxtMenuActivitiesDelay, ctl::TxtMenuActivitiesNewDelay,
        K::NumberAndFirstChar);
    add("Cancel--PhNr", ctl::TxtCancelPhNr, ctl::TxtCancelNewPhNr, K::NumberAndFirstChar);

    // Priorities are digits and compare by number alone; every other row
    // field also needs the same first character.
    for (Input input : kInputs)
        for (RowField field : kRowFields)
            add(rowLabel(input, field), yellow(input, field), green(input, field),
                field == RowField::Prio ? K::NumberOnly : K::NumberAndFirstChar);

    add("TxtRoomNr", ctl::TxtRoomNr, ctl::TxtNewRoomNr, K::NumberOnly);
    add("TxtNewSerialNr", ctl::TxtSerialNr, ctl::TxtNewSerialNr, K::Key);
    add("TxtFacilityName", ctl::TxtFacilityName, ctl::TxtNewFacilityName, K::Key);
    // The date checks compare the yellow text with the green combo's list position, not its text.
    add("Date", ctl::TxtDate, ctl::ComboNewDate, K::Day);
    add("Month", ctl::TxtMonth, ctl::ComboNewMonth, K::Month);
    add("Year", ctl::TxtYear, ctl::ComboNewYear, K::Year);

    if (n != kVerifyCheckCount) throw "verify table incomplete";
    return checks;
}

// The day word matches only position 0. Any other text must be a day from 1 to kLastDayIndex that
// equals the position, so "7" passes only at position 7.
bool dayMatches(const std::string& dayText, int dayIndex) {
    if (dayText == date_lists::kDayWord) return dayIndex == 0;
    const double day = numericValue(dayText);
    return day >= 1 && day <= date_lists::kLastDayIndex && day == dayIndex;
}

// The year word matches only position 0. A year Y passes at position Y minus yearAt(0), after
// rounding, so yearAt(0) + 3 matches position 3.
bool yearMatches(const std::string& yearText, int yearIndex) {
    if (yearText == date_lists::kYearWord) return yearIndex == 0;
    const double year = numericValue(yearText);
    return year >= 1 && year <= date_lists::kLastYear &&
           roundHalfToEven(year - date_lists::yearAt(0)) == yearIndex;
}

}  // namespace

// NumberAndFirstChar needs both tests. If "5" and "05" read as the same number, they still fail
// because their first characters differ.
CheckResult judgeVerifyCheck(const VerifyCheck& check, const CheckedValues& values) {
    const std::string& yellowText = values.yellow;
    auto verdict = [](bool passed) { return passed ? CheckResult::Pass : CheckResult::Fail; };

    switch (check.kind) {
        case VerifyKind::NumberAndFirstChar: {
            const std::string& greenText = values.green;
            if (numericValue(yellowText) != numericValue(greenText)) return CheckResult::Fail;
            return verdict(CompareZeroValueStrings(yellowText, greenText));
        }
        case VerifyKind::NumberOnly:
            return verdict(numericValue(yellowText) == numericValue(values.green));
        case VerifyKind::Key:
            return verdict(comparisonKey(yellowText) == comparisonKey(values.green));
        case VerifyKind::Day:
            return verdict(dayMatches(yellowText, values.greenIndex));
        case VerifyKind::Month: {
            const int month = date_lists::monthIndexOf(yellowText);
            // The yellow month is none of the list's names. runVerify ends on this result without
            // a field box.
            if (month < 0) return CheckResult::UnknownMonth;
            return verdict(month == values.greenIndex);
        }
        case VerifyKind::Year:
            return verdict(yearMatches(yellowText, values.greenIndex));
    }
    // Reached only for a kind outside the listed ones.
    return CheckResult::Fail;
}

CheckResult runVerifyCheck(const VerifyCheck& check, const Controls& controls) {
    return judgeVerifyCheck(check, checkedValues(check, controls));
}

CheckedValues checkedValues(const VerifyCheck& check, const Controls& controls) {
    // The green position is read for every check, even though only the date kinds use it.
    return {controls.text(check.yellow), controls.text(check.green), controls.index(check.green)};
}

const std::array<VerifyCheck, kVerifyCheckCount>& verifyChecks() {
    // A function-local static: the table is built on the first call and shared by every later one.
    static const auto checks = buildChecks();
    return checks;
}

bool CompareZeroValueStrings(const std::string& yellowText, const std::string& greenText) {
    return firstCharCode(yellowText) == firstCharCode(greenText);
}

// Works from floor and fraction so the result does not depend on the rounding mode. 2.5 gives 2,
// 3.5 gives 4, and -0.5 gives floor -1, which is odd, so 0.
double roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace quarvo
