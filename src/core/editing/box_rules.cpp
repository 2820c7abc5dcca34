/*
 * Holds each green text box's key rule and typing limit in a table built at compile time. It
 * decides per character code whether a box takes a character typed or pasted. greenBoxRule finds a
 * box by a linear scan and returns a pointer into the static table, which stays valid for the
 * program's life.
 */
#include "core/editing/box_rules.h"

namespace quarvo {

namespace {

constexpr int kNumberLimit = 10;
constexpr int kDelayLimit = 2;

// Three boxes per input plus seven single boxes must add up to 25, which holds only with six
// inputs. Since the table is built in a constant expression, a throw or an out-of-range index
// stops compilation.
constexpr std::array<BoxRule, 25> makeTable() {
    std::array<BoxRule, 25> table{};
    std::size_t n = 0;
    for (Input input : kInputs) {
        table[n++] = {green(input, RowField::PhNr1), KeyRule::Number, kNumberLimit};
        table[n++] = {green(input, RowField::PhNr2), KeyRule::Number, kNumberLimit};
        table[n++] = {green(input, RowField::Delay), KeyRule::Delay, kDelayLimit};
    }
    table[n++] = {ctl::TxtMenuNewPhNr, KeyRule::Number, kNumberLimit};
    table[n++] = {ctl::TxtActivitiesNewPhNr, KeyRule::Number, kNumberLimit};
    table[n++] = {ctl::TxtNewRoomNr, KeyRule::Number, kNumberLimit};
    table[n++] = {ctl::TxtMenuActivitiesNewDelay, KeyRule::Delay, kDelayLimit};
    table[n++] = {ctl::TxtCancelNewPhNr, KeyRule::CancelNumber, kNumberLimit};
    table[n++] = {ctl::TxtNewFacilityName, KeyRule::Free, 20};
    table[n++] = {ctl::TxtNewSerialNr, KeyRule::Free, 10};
    if (n != table.size()) throw "green box table incomplete";  // compile-time error
    return table;
}

constexpr std::array<BoxRule, 25> kTable = makeTable();

bool isDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

}  // namespace

const std::array<BoxRule, 25>& greenBoxRules() {
    return kTable;
}

const BoxRule* greenBoxRule(const ControlId& box) {
    for (const BoxRule& rule : kTable)
        if (rule.box == box) return &rule;
    return nullptr;
}

bool acceptsTyped(KeyRule rule, char32_t code) {
    switch (rule) {
        case KeyRule::Number:
            return isDigit(code) || code == kBackspace;
        case KeyRule::Delay:
            return isDigit(code) || code == kBackspace || code == U'.';
        case KeyRule::CancelNumber:
            return isDigit(code) || code == kBackspace || code == U',' || code == U'F' ||
                   code == U'R' || code == U'f';
        case KeyRule::Free:
            return true;
    }
    // Reached only for a rule outside the listed ones.
    return false;
}

bool acceptsPasted(KeyRule rule, char32_t code) {
    // A pasted backspace is refused by every rule but Free, so a "\b" inside pasted text never
    // reaches a Number box even though typing one is accepted.
    if (rule != KeyRule::Free && code == kBackspace) return false;
    return acceptsTyped(rule, code);
}

}  // namespace quarvo
