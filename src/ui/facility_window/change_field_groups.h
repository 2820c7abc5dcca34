#pragma once
// The fields a change series can change, grouped as the green area groups
// them: one group per input row, then the Menu, Activities and Cancel
// numbers, then the facility, room, serial number and installation date.
// Each is named as a change series takes it ("RED button phone number 1").

#include <optional>
#include <string>
#include <vector>

#include "core/state/date_lists.h"

namespace quarvo::ui {

struct ChangeableField {
    int slot = 0;                                  // 1 to 59, or series::kWholeFacilityName
    std::string name;                              // as a change series takes it
    std::string shortName;                         // within its group ("phone number 1")
    std::optional<date_lists::DateList> dateList;  // a date is chosen from its drop-down's entries
};

struct ChangeableGroup {
    std::string caption;
    std::vector<ChangeableField> fields;
};

const std::vector<ChangeableGroup>& changeableGroups();

// The value a unit's or palette's `held` bytes give the field, as it would be
// typed: a date's position as its drop-down's entry, a text as held without
// the blanks that pad it (still Windows-1252).
std::string typedValueOf(const ChangeableField& field, const std::string& held);

}  // namespace quarvo::ui
