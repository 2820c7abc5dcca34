/*
 * Converts between the unit's 59 slots and the named UnitParameters. Both directions walk
 * kSlotTable in slot order and reach each named field through parameterOfGreen, looked up by the
 * slot's green control. The facility name is the one field that two slots feed: reading appends
 * slot 53 to slot 52, and writing cuts the name back into two ten-character halves. On the way out
 * every slot is padded to a full record; on the way in nothing is trimmed.
 */
#include "core/params/unit_parameters.h"

#include <utility>

#include "core/params/field_padding.h"
#include "core/params/slot_table.h"

namespace quarvo {

namespace {

// Characters in each half of the facility name, one slot's record each.
constexpr std::size_t kHalfLength = 10;

// Prio breaks out to the final return, so every RowField yields a reference to a member of the
// row.
std::string& rowValue(InputParameters& row, RowField field) {
    switch (field) {
        case RowField::PhNr1:
            return row.phoneNumber1;
        case RowField::PhNr2:
            return row.phoneNumber2;
        case RowField::Delay:
            return row.delay;
        case RowField::Redial1:
            return row.redial1;
        case RowField::Redial2:
            return row.redial2;
        case RowField::Silent:
            return row.silent;
        case RowField::Light:
            return row.light;
        case RowField::Prio:
            break;
    }
    return row.priority;
}

bool facilityHalf(const SlotBinding& binding) {
    return binding.kind == SlotKind::FacilityFirst || binding.kind == SlotKind::FacilitySecond;
}

// A name that ends before the half's start gives an empty half. A 14-character name gives
// characters 0-9 and 10-13, and a 7-character name gives "" for the second half, which padding
// then fills.
std::string halfOf(const std::string& name, SlotKind half) {
    const std::size_t start = half == SlotKind::FacilityFirst ? 0 : kHalfLength;
    return start < name.size() ? name.substr(start, kHalfLength) : std::string{};
}

}  // namespace

// Row controls are tried first, for every input and field; the named controls come next, and a
// control in neither gives nullptr.
std::string* parameterOfGreen(UnitParameters& p, ControlId green) {
    for (Input input : kInputs)
        for (RowField field : kRowFields)
            if (quarvo::green(input, field) == green) return &rowValue(p.input(input), field);
    const std::pair<ControlId, std::string*> named[] = {
        {ctl::TxtNewFacilityName, &p.facilityName},
        {ctl::TxtNewRoomNr, &p.roomNumber},
        {ctl::ComboNewYear, &p.installationYear},
        {ctl::ComboNewMonth, &p.installationMonth},
        {ctl::ComboNewDate, &p.installationDay},
        {ctl::TxtNewSerialNr, &p.serialNumber},
        {ctl::TxtMenuNewPhNr, &p.menuPhoneNumber},
        {ctl::TxtActivitiesNewPhNr, &p.activitiesPhoneNumber},
        {ctl::TxtCancelNewPhNr, &p.cancelPhoneNumber},
        {ctl::TxtMenuActivitiesNewDelay, &p.menuActivitiesDelay},
    };
    for (const auto& [control, value] : named)
        if (control == green) return value;
    return nullptr;
}

UnitParameters parametersFromSlots(const ParameterSet& slots) {
    UnitParameters parameters;
    for (const SlotBinding& binding : kSlotTable) {
        // This relies on parameterOfGreen matching every green control in the table. Both facility
        // slots bind the same box, so slot 52 lands on an empty string and slot 53 is appended to
        // it, giving the name 20 characters.
        std::string& field = *parameterOfGreen(parameters, binding.green);
        // The halves are joined as they are, blanks included.
        field = facilityHalf(binding) ? field + slots[binding.slot] : slots[binding.slot];
    }
    return parameters;
}

ParameterSet slotsFromParameters(const UnitParameters& parameters) {
    UnitParameters p =
        parameters;  // parameterOfGreen names fields of a parameter set it may change
    ParameterSet slots{};
    for (const SlotBinding& binding : kSlotTable) {
        const std::string& field = *parameterOfGreen(p, binding.green);
        // A 20-character name sends characters 1-10 to slot 52 and 11-20 to slot 53.
        slots[binding.slot] =
            padToFieldLength(facilityHalf(binding) ? halfOf(field, binding.kind) : field);
    }
    return slots;
}

}  // namespace quarvo
