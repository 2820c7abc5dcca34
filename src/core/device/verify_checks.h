#pragma once
// The 58 field checks of Verify, in the order they are made: which yellow
// value is compared with which green value, how, and under which label a
// difference is reported.

#include <array>
#include <string>

#include "core/controls/control_id.h"
#include "core/platform/controls.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

enum class VerifyKind {
    NumberAndFirstChar,  // equal numeric values, then equal first-character codes
    NumberOnly,          // equal numeric values
    Key,                 // equal comparison keys (blanks and control characters dropped)
    Day,                 // yellow day text against the ComboNewDate index
    Month,               // yellow month name against the ComboNewMonth index
    Year,                // yellow year text against the ComboNewYear index
};

struct VerifyCheck {
    std::string label;  // shown after "FAILURE  in "
    ControlId yellow;
    ControlId green;
    VerifyKind kind;
};

inline constexpr std::size_t kVerifyCheckCount = 58;
const std::array<VerifyCheck, kVerifyCheckCount>& verifyChecks();

enum class CheckResult {
    Pass,
    Fail,
    UnknownMonth,  // the yellow month is none of the thirteen texts a read can show
};

// What one check compares: the yellow text, the green text and the green list position.
struct CheckedValues {
    std::string yellow;
    std::string green;
    int greenIndex = -1;
};

CheckedValues checkedValues(const VerifyCheck& check, const Controls& controls);

// Makes one check on the values given.
CheckResult judgeVerifyCheck(const VerifyCheck& check, const CheckedValues& values);

// Makes one check on the two controls as they stand now.
CheckResult runVerifyCheck(const VerifyCheck& check, const Controls& controls);

// True when both texts start with the same character code (32 for an empty
// text).
bool CompareZeroValueStrings(const std::string& yellowText, const std::string& greenText);

// Whole number nearest to `value`, halves going to the even neighbour,
// whatever the floating-point rounding mode is.
double roundHalfToEven(double value);

}  // namespace quarvo
