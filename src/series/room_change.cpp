/*
 * Applies parsed field changes to the slots read from one unit and records each named field's text
 * before and after. changeOfUnit starts from the full parameters as read, so unnamed fields stay
 * as they were, then writes each change's held value into its place. alreadyRight and changed
 * compare these shown texts, not the stored bytes.
 */
#include "series/room_change.h"

#include "core/params/slot_table.h"
#include "core/state/date_lists.h"
#include "core/text/text_rules.h"

namespace quarvo::series {

namespace {

// Width each half of the facility name is padded to before the two halves are joined.
constexpr std::size_t kHalfLength = 10;

std::string withoutEndBlanks(const std::string& text) {
    return std::string(trimTrailingBlanks(text));
}

// A date slot's position as its drop-down reads it ("2007", "JULY"); the
// text itself when it is no entry.
std::string dateShown(SlotKind kind, const std::string& held) {
    using namespace date_lists;
    // Dereferenced without a check: changeOfUnit calls this only after dateListOf has returned a
    // list for the kind.
    const DateList list = *dateListOf(kind);
    const std::optional<int> position = parsePosition(held);
    // Positions run from 1 to the list's last index; a value outside that range, or no number at
    // all, is shown as its own text with trailing blanks dropped.
    if (!position || *position < 1 || *position > lastIndex(list)) return withoutEndBlanks(held);
    return entryAt(list, *position);
}

std::string padded(std::string text) {
    // Only pads: a half longer than ten characters is kept whole, not cut.
    if (text.size() < kHalfLength) text.resize(kHalfLength, ' ');
    return text;
}

}  // namespace

bool RoomChange::alreadyRight() const {
    for (const ChangedField& field : fields)
        if (field.before != field.after) return false;
    return true;
}

std::vector<ChangedField> RoomChange::changed() const {
    std::vector<ChangedField> list;
    for (const ChangedField& field : fields)
        if (field.before != field.after) list.push_back(field);
    return list;
}

RoomChange changeOfUnit(const ParameterSet& slots, const std::vector<FieldChange>& changes) {
    RoomChange room;
    room.after = parametersFromSlots(slots);
    UnitParameters& after = room.after;
    for (const FieldChange& change : changes) {
        ChangedField shown{change.name, {}, {}};
        if (change.slot == kWholeFacilityName) {
            shown.before = withoutEndBlanks(after.facilityName);
            // The whole facility name is replaced by the held value as given; only the shown texts
            // drop trailing blanks.
            after.facilityName = change.held;
            shown.after = withoutEndBlanks(change.held);
            room.fields.push_back(shown);
            continue;
        }
        // The table lists slot 1 as its entry 0, while `slots` is indexed by the slot number
        // itself.
        const SlotBinding& binding = kSlotTable[static_cast<std::size_t>(change.slot - 1)];
        const std::string& held = slots[static_cast<std::size_t>(change.slot)];
        if (dateListOf(binding.kind)) {
            shown.before = dateShown(binding.kind, held);
            shown.after = dateShown(binding.kind, change.held);
        } else {
            shown.before = withoutEndBlanks(held);
            shown.after = withoutEndBlanks(change.held);
        }
        // A half of the facility name rebuilds the whole name from the new half and the other half
        // as read: a new first half "Haus" becomes "Haus" plus six blanks, then the next slot's
        // text.
        if (binding.kind == SlotKind::FacilityFirst) {
            after.facilityName =
                padded(change.held) + slots[static_cast<std::size_t>(binding.slot + 1)];
        } else if (binding.kind == SlotKind::FacilitySecond) {
            // The first half as read is padded to ten characters, so the new second half starts at
            // character eleven.
            after.facilityName =
                padded(slots[static_cast<std::size_t>(binding.slot - 1)]) + change.held;
        } else {
            *parameterOfGreen(after, binding.green) = change.held;
        }
        room.fields.push_back(shown);
    }
    return room;
}

}  // namespace quarvo::series
