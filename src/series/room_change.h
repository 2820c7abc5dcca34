#pragma once
// A change series in one unit: what it read with only the named fields
// changed, and each named field's value before and after, as the journal,
// a dry run and the handover report show them.

#include <string>
#include <vector>

#include "core/params/unit_parameters.h"
#include "core/state/mod_velmora.h"
#include "files/series/changed_fields.h"
#include "series/field_changes.h"

namespace quarvo::series {

struct RoomChange {
    UnitParameters after;              // what was read, the named fields changed
    std::vector<ChangedField> fields;  // every named field, in the order named

    // The unit holds every new value already.
    bool alreadyRight() const;
    // Only the fields whose value changes.
    std::vector<ChangedField> changed() const;
};

// `slots` as read from the unit; every field not named stays byte for byte.
RoomChange changeOfUnit(const ParameterSet& slots, const std::vector<FieldChange>& changes);

}  // namespace quarvo::series
