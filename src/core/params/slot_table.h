#pragma once
// Which control each slot of the parameter set is packed from (green area)
// and shown in (yellow area). One table, in slot order, built from the input
// rows, so packing, showing and anything that walks the slots agree on it.

#include <array>
#include <cstddef>
#include <optional>

#include "core/controls/control_id.h"
#include "core/state/date_lists.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

// How a slot's value is taken from its green control and shown in its yellow one.
enum class SlotKind {
    Text,            // text of a box or caption of a button, both ways
    LightCaption,    // a Light button's caption; the yellow cell is also coloured by it
    Year,            // drop-down position packed; shown as the year list's entry
    Month,           // drop-down position packed; shown as "Month" or "JAN".."DEC"
    Day,             // drop-down position packed; shown as "Date" or the slot's own text
    FacilityFirst,   // characters 1 to 10 of the facility name; shown with the second half
    FacilitySecond,  // characters 11 to 20 of the facility name
};

// The drop-down a date slot is packed from; none for any other slot.
constexpr std::optional<date_lists::DateList> dateListOf(SlotKind kind) {
    switch (kind) {
        case SlotKind::Year:
            return date_lists::DateList::Year;
        case SlotKind::Month:
            return date_lists::DateList::Month;
        case SlotKind::Day:
            return date_lists::DateList::Day;
        default:
            return std::nullopt;
    }
}

struct SlotBinding {
    int slot = 0;
    ControlId green;
    ControlId yellow;
    SlotKind kind = SlotKind::Text;
};

namespace detail {

constexpr std::array<SlotBinding, kParameterSlots> buildSlotTable() {
    std::array<SlotBinding, kParameterSlots> table{};
    std::size_t next = 0;
    auto add = [&](ControlId greenId, ControlId yellowId, SlotKind kind) {
        table[next] = SlotBinding{static_cast<int>(next) + 1, greenId, yellowId, kind};
        ++next;
    };
    auto addRow = [&](Input input, RowField field) {
        add(green(input, field), yellow(input, field),
            field == RowField::Light ? SlotKind::LightCaption : SlotKind::Text);
    };

    // 1-30: redial 1, redial 2, silent, light, priority of each input.
    for (Input input : kInputs) {
        for (RowField field : {RowField::Redial1, RowField::Redial2, RowField::Silent,
                               RowField::Light, RowField::Prio}) {
            addRow(input, field);
        }
    }
    // 31-36: delays.
    for (Input input : kInputs) addRow(input, RowField::Delay);
    // 37-39: installation date.
    add(ctl::ComboNewYear, ctl::TxtYear, SlotKind::Year);
    add(ctl::ComboNewMonth, ctl::TxtMonth, SlotKind::Month);
    add(ctl::ComboNewDate, ctl::TxtDate, SlotKind::Day);
    // 40-51: phone numbers, phone 1 before phone 2.
    for (Input input : kInputs) {
        addRow(input, RowField::PhNr1);
        addRow(input, RowField::PhNr2);
    }
    // 52-53: the facility name in two halves.
    add(ctl::TxtNewFacilityName, ctl::TxtFacilityName, SlotKind::FacilityFirst);
    add(ctl::TxtNewFacilityName, ctl::TxtFacilityName, SlotKind::FacilitySecond);
    // 54-59.
    add(ctl::TxtNewRoomNr, ctl::TxtRoomNr, SlotKind::Text);
    add(ctl::TxtNewSerialNr, ctl::TxtSerialNr, SlotKind::Text);
    add(ctl::TxtMenuNewPhNr, ctl::TxtMenuPhNr, SlotKind::Text);
    add(ctl::TxtActivitiesNewPhNr, ctl::TxtActivitiesPhNr, SlotKind::Text);
    add(ctl::TxtCancelNewPhNr, ctl::TxtCancelPhNr, SlotKind::Text);
    add(ctl::TxtMenuActivitiesNewDelay, ctl::TxtMenuActivitiesDelay, SlotKind::Text);

    if (next != table.size()) throw "slot table incomplete";  // compile-time error
    return table;
}

}  // namespace detail

// Slots 1 to 59 in order: kSlotTable[slot - 1].slot == slot.
inline constexpr std::array<SlotBinding, kParameterSlots> kSlotTable = detail::buildSlotTable();

// The first slot packed from the green control `green`; 0 for a control that packs none.
constexpr int slotOfGreen(ControlId green) {
    for (const SlotBinding& binding : kSlotTable)
        if (binding.green == green) return binding.slot;
    return 0;
}

static_assert(kSlotTable[0].green == ControlId("CmdRedButtNewRedial1"));
static_assert(kSlotTable[29].yellow == ControlId("CmdRF3ButtPrio"));
static_assert(kSlotTable[39].green == ControlId("TxtRedButtNewPhNr1"));
static_assert(kSlotTable[58].slot == kParameterSlots);
static_assert(slotOfGreen(ctl::TxtNewRoomNr) == 54 && slotOfGreen(ctl::TxtNewSerialNr) == 55);

}  // namespace quarvo
