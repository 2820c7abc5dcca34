#include "core/params/unit_parameters.h"

#include <functional>

#include "core/params/field_padding.h"

namespace quarvo {

namespace {

constexpr std::size_t kHalfLength = 10;
constexpr int kFacilityFirstSlot = 52;
constexpr int kFacilitySecondSlot = 53;

// Every slot but the facility name's two halves, with the field it holds.
// The order is the unit's: redials, silent, light and priority per input,
// then the delays, the date, the phone numbers and the rest.
template <typename Parameters, typename Visit>
void forEachNamedSlot(Parameters& p, Visit visit) {
    int slot = 1;
    for (auto& row : p.inputs) {
        visit(slot++, row.redial1);
        visit(slot++, row.redial2);
        visit(slot++, row.silent);
        visit(slot++, row.light);
        visit(slot++, row.priority);
    }
    for (auto& row : p.inputs) visit(slot++, row.delay);
    visit(slot++, p.installationYear);
    visit(slot++, p.installationMonth);
    visit(slot++, p.installationDay);
    for (auto& row : p.inputs) {
        visit(slot++, row.phoneNumber1);
        visit(slot++, row.phoneNumber2);
    }
    slot = kFacilitySecondSlot + 1;
    visit(slot++, p.roomNumber);
    visit(slot++, p.serialNumber);
    visit(slot++, p.menuPhoneNumber);
    visit(slot++, p.activitiesPhoneNumber);
    visit(slot++, p.cancelPhoneNumber);
    visit(slot++, p.menuActivitiesDelay);
}

std::string facilityHalf(const std::string& name, std::size_t start) {
    return start < name.size() ? name.substr(start, kHalfLength) : std::string{};
}

}  // namespace

UnitParameters parametersFromSlots(const ParameterSet& slots) {
    UnitParameters parameters;
    forEachNamedSlot(parameters, [&](int slot, std::string& field) { field = slots[slot]; });
    parameters.facilityName = slots[kFacilityFirstSlot] + slots[kFacilitySecondSlot];
    return parameters;
}

ParameterSet slotsFromParameters(const UnitParameters& parameters) {
    ParameterSet slots{};
    forEachNamedSlot(parameters, [&](int slot, const std::string& field) { slots[slot] = field; });
    slots[kFacilityFirstSlot] = facilityHalf(parameters.facilityName, 0);
    slots[kFacilitySecondSlot] = facilityHalf(parameters.facilityName, kHalfLength);
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        slots[slot] = padToFieldLength(std::move(slots[slot]));
    return slots;
}

}  // namespace quarvo
