#pragma once
// Which characters each green text box takes, and how many. One table for
// every box, so the typing rules, and the check of values that come in from
// a file, are read and changed in one place.

#include <array>

#include "core/controls/control_id.h"

namespace quarvo {

enum class KeyRule {
    Number,        // digits and backspace
    Delay,         // digits, backspace and "."
    CancelNumber,  // digits, backspace, ",", "F", "R" and "f"
    Free,          // every character
};

struct BoxRule {
    ControlId box;
    KeyRule rule;
    int limit;  // typing limit; text the program sets is never cut
};

inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kCarriageReturn = 13;

// Every green text box that takes typing, with its rule and limit.
const std::array<BoxRule, 25>& greenBoxRules();

// The rule of one green box; nullptr for a control that is not in the table.
const BoxRule* greenBoxRule(const ControlId& box);

// Whether a box with `rule` takes a typed character with this code.
bool acceptsTyped(KeyRule rule, char32_t code);

// Whether it takes the character as part of pasted text: backspace is an
// editing key when typed, but pasted it would be stored as a byte.
bool acceptsPasted(KeyRule rule, char32_t code);

}  // namespace quarvo
