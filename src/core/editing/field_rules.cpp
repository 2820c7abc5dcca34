/*
 * Checks the values in the green area against the rules the window's own editing would keep, and
 * reports each broken rule as a sentence an installer can read. Text boxes are judged by the
 * BoxRule that greenBoxRule gives them, which holds a key rule and a typing limit. Button captions
 * are judged by the values their cycles step through, and Light buttons are also judged on whether
 * their background matches their letter. greenAreaRuleBreaks walks every input's row fields and
 * then the seven other green boxes, collecting FieldRuleBreak entries. greenFieldName and
 * describeRuleBreak turn an entry into a field name and a quoted value followed by its rule.
 */
#include "core/editing/field_rules.h"

#include <algorithm>
#include <array>

#include "core/editing/box_rules.h"
#include "core/params/input_labels.h"
#include "core/params/light_colour.h"
#include "core/state/initial_content.h"
#include "core/text/quoted_bytes.h"
#include "core/text/text_rules.h"

namespace quarvo {

namespace {

// The longest caption a value button can pack into one record.
constexpr std::size_t kRecordLength = 10;

std::string atMost(int limit) {
    return "at most " + std::to_string(limit) + " characters";
}

// Each byte is checked on its own with acceptsPasted under the given rule, so an empty text
// passes.
bool allAccepted(KeyRule rule, std::string_view text) {
    for (char c : text)
        if (!acceptsPasted(rule, static_cast<unsigned char>(c))) return false;
    return true;
}

// A free box takes every typed character; Enter puts in CR LF. Other control
// characters cannot be typed, and one stands for a character that had no
// byte in the unit's code page.
bool typable(std::string_view text) {
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 32 && byte != '\r' && byte != '\n') return false;
    }
    return true;
}

std::optional<std::string> brokenBoxRule(const BoxRule& box, std::string_view text) {
    // The trimmed value is what gets checked for characters and the box limit. The raw text,
    // trailing blanks included, is also checked against the larger of the box limit and one
    // record.
    const std::string_view value = trimTrailingBlanks(text);
    // A text longer than a record would shift every record after it.
    const std::size_t limit = static_cast<std::size_t>(box.limit);
    // For example, take limit 6. The text "123" followed by 3 blanks trims to length 3 and is 6
    // long in all, within max(6, 10) = 10, so it passes. The same "123" followed by 8 blanks is 11
    // long and is too long, even though its digits fit.
    const bool tooLong = value.size() > limit || text.size() > std::max(limit, kRecordLength);
    switch (box.rule) {
        case KeyRule::Number:
            if (tooLong || !allAccepted(box.rule, value))
                return "digits only, " + atMost(box.limit);
            break;
        case KeyRule::Delay:
            if (tooLong || !allAccepted(box.rule, value))
                return "digits and \".\" only, " + atMost(box.limit);
            break;
        case KeyRule::CancelNumber:
            // The Cancel box's start-up text is compared with trailing blanks trimmed from both
            // sides. When it matches, neither the length check nor the key check runs.
            if (value == trimTrailingBlanks(kCancelStartText)) break;
            if (tooLong || !allAccepted(box.rule, value))
                return "digits, \",\", \"F\", \"R\" and \"f\" only, " + atMost(box.limit);
            break;
        case KeyRule::Free:
            // Free boxes run typable over the untrimmed text instead of applying a key rule.
            if (tooLong || !typable(text))
                return atMost(box.limit) + ", no control characters but line breaks";
            break;
    }
    return std::nullopt;
}

std::optional<std::string> brokenCycle(std::string_view caption,
                                       std::initializer_list<std::string_view> cycle,
                                       const std::string& rule) {
    const std::string_view value = trimTrailingBlanks(caption);
    // A caption longer than one record fails even when its trimmed form is in the cycle: "Y"
    // followed by 10 blanks is 11 long and fails. An empty caption passes only for cycles that
    // list "", so an empty Prio caption fails.
    if (caption.size() <= kRecordLength)
        for (std::string_view allowed : cycle)
            if (value == allowed) return std::nullopt;
    return rule;
}

// Row fields not listed here get nullopt. brokenFieldRule asks greenBoxRule first, so a row field
// that has a box rule never reaches this switch.
std::optional<std::string> brokenButtonRule(RowField field, std::string_view caption) {
    switch (field) {
        case RowField::Redial1:
        case RowField::Redial2:
        case RowField::Silent:
            return brokenCycle(caption, {"", "Y", "N"}, "\"Y\", \"N\" or empty");
        case RowField::Light:
            return brokenCycle(caption, {"", "W", "R", "B"}, "\"W\", \"R\", \"B\" or empty");
        case RowField::Prio:
            return brokenCycle(caption, {"1", "2", "3", "4", "5", "6"}, "\"1\" to \"6\"");
        default:
            return std::nullopt;
    }
}

std::string_view rowFieldLabel(RowField field) {
    // The array is indexed by the enum's underlying value, so the names must stay in RowField's
    // enumerator order.
    constexpr std::array<std::string_view, 8> names{"phone number 1", "phone number 2", "delay",
                                                    "redial 1",       "redial 2",       "silent",
                                                    "light",          "priority"};
    return names[static_cast<std::size_t>(field)];
}

struct NamedControl {
    ControlId control;
    std::string_view name;
};

// These are the green text boxes outside the input rows. greenAreaRuleBreaks reports them in this
// order, after the rows, and greenFieldName names them from this table.
constexpr std::array<NamedControl, 7> kOtherFields{{
    {ctl::TxtNewFacilityName, "facility name"},
    {ctl::TxtNewRoomNr, "room number"},
    {ctl::TxtNewSerialNr, "serial number"},
    {ctl::TxtMenuNewPhNr, "Menu phone number"},
    {ctl::TxtActivitiesNewPhNr, "Activities phone number"},
    {ctl::TxtMenuActivitiesNewDelay, "Menu/Activities delay"},
    {ctl::TxtCancelNewPhNr, "Cancel phone number"},
}};

void addIfBroken(std::vector<FieldRuleBreak>& breaks, const ControlId& control,
                 const std::string& value, std::optional<std::string> rule) {
    if (rule) breaks.push_back({control, value, std::move(*rule)});
}

}  // namespace

std::optional<std::string> brokenFieldRule(const ControlId& control, std::string_view text) {
    // The box rule is looked up first. Otherwise the control is searched for among each input's
    // row controls, and a control found in neither place has no rule.
    if (const BoxRule* box = greenBoxRule(control)) return brokenBoxRule(*box, text);
    for (Input input : kInputs)
        for (RowField field : kRowFields)
            if (green(input, field) == control) return brokenButtonRule(field, text);
    return std::nullopt;
}

std::optional<std::string> brokenLightColourRule(std::string_view caption, ColourWord background) {
    const std::string_view letter = trimTrailingBlanks(caption);
    // An empty caption expects the green area's colour. A letter that lightColourFor knows nothing
    // about expects the background itself, so that letter passes here and only the caption's own
    // rule can flag it.
    const ColourWord expected =
        letter.empty() ? colour::kGreenArea
                       : lightColourFor(letter).value_or(background);  // caption judged alone
    if (background == expected) return std::nullopt;
    // For example, caption "R" on a green background breaks this rule; the message names "R" and
    // gives the expected colour word in decimal.
    return "the colour that goes with the light \"" + std::string(letter) + "\", " +
           std::to_string(expected);
}

std::vector<FieldRuleBreak> greenAreaRuleBreaks(const Controls& controls) {
    std::vector<FieldRuleBreak> breaks;
    for (Input input : kInputs) {
        for (RowField field : kRowFields) {
            const ControlId id = green(input, field);
            const std::string text = controls.text(id);
            addIfBroken(breaks, id, text, brokenFieldRule(id, text));
            // The colour is checked only when the caption keeps its own rule, so a bad caption
            // yields one break rather than two. The colour break carries the background word in
            // decimal as its value.
            if (field == RowField::Light && !brokenFieldRule(id, text)) {
                const ColourWord background = controls.background(id);
                addIfBroken(breaks, id, std::to_string(background),
                            brokenLightColourRule(text, background));
            }
        }
    }
    for (const NamedControl& other : kOtherFields) {
        const std::string text = controls.text(other.control);
        addIfBroken(breaks, other.control, text, brokenFieldRule(other.control, text));
    }
    return breaks;
}

std::string greenFieldName(const ControlId& control) {
    for (Input input : kInputs)
        for (RowField field : kRowFields)
            if (green(input, field) == control)
                return std::string(inputLabel(input)) + " " + std::string(rowFieldLabel(field));
    for (const NamedControl& other : kOtherFields)
        if (other.control == control) return std::string(other.name);
    // A control that is neither in a row nor in kOtherFields is named by its own str().
    return control.str();
}

std::string describeRuleBreak(const FieldRuleBreak& broken) {
    // The value goes through quoteBytes, and the rule text follows in parentheses.
    return quoteBytes(broken.value) + " (rule: " + broken.rule + ")";
}

}  // namespace quarvo
