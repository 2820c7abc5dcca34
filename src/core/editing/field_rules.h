#pragma once
// Whether a value in a green field is one the window itself could have put
// there: typed under the box's key rule and typing limit, reached by the
// button cycles, or left by start-up or Cancel Green Area. A palette file can
// hold anything; a value outside these rules would reach the unit as a record
// it was never meant to take (a letter in a phone number, a record longer
// than 10 characters that shifts every record after it).
//
// Blanks at the end of a value are passed over: packing adds them anyway, and
// a backup of what a unit held carries them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/controls/control_id.h"
#include "core/platform/controls.h"
#include "core/text/colour.h"

namespace quarvo {

// The rule a green text box's text or a green button's caption breaks, said
// as an installer reads it ("digits only, at most 10 characters"); nullopt
// when the value keeps it, and for controls without a rule (the PC software
// version box, the date lists).
std::optional<std::string> brokenFieldRule(const ControlId& control, std::string_view text);

// A Light button's caption and background must belong together, as the
// light cycle sets them.
std::optional<std::string> brokenLightColourRule(std::string_view caption, ColourWord background);

struct FieldRuleBreak {
    ControlId control;
    std::string value;  // the text or caption, or the colour word in decimal
    std::string rule;
};

// Every green field that breaks its rule, in the palette's order.
std::vector<FieldRuleBreak> greenAreaRuleBreaks(const Controls& controls);

// "RED button phone number 1", "facility name": a green control as an
// installer knows it.
std::string greenFieldName(const ControlId& control);

// The value and its rule: `"06-ABC-7" (rule: digits only, at most 10 characters)`.
std::string describeRuleBreak(const FieldRuleBreak& broken);

}  // namespace quarvo
