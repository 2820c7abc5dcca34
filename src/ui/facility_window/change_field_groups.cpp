/*
 * Builds the table of fields a change series can change, once, and turns a unit's held bytes into
 * a field's value as it would be typed. buildGroups puts every row field of each input in its own
 * group, then the Menu, Activities and Cancel boxes, then the facility group. fieldOf gives each
 * green control its slot, full name, short name and date list. changeableGroups keeps the table in
 * a function-local static, so the ChangeableField addresses the picker stores stay valid for the
 * rest of the run.
 */
#include "ui/facility_window/change_field_groups.h"

#include "core/params/input_labels.h"
#include "core/params/slot_table.h"
#include "core/text/text_rules.h"
#include "files/palette/slot_field_names.h"
#include "series/field_changes.h"

namespace quarvo::ui {

namespace {

// Slots count from 1, so the slot table is indexed with slot - 1. The short name drops the group
// caption and one blank when the full name begins with them (rfind at 0 is a prefix test). For
// example, caption "RED button" and name "RED button phone number 1" give "phone number 1"; any
// other name stays whole.
ChangeableField fieldOf(const ControlId& green, const std::string& group) {
    const int slot = slotOfGreen(green);
    ChangeableField field{slot, slotFieldName(slot), {}, std::nullopt};
    field.dateList = dateListOf(kSlotTable[static_cast<std::size_t>(slot - 1)].kind);
    field.shortName =
        field.name.rfind(group + " ", 0) == 0 ? field.name.substr(group.size() + 1) : field.name;
    return field;
}

std::vector<ChangeableGroup> buildGroups() {
    std::vector<ChangeableGroup> groups;
    for (Input input : kInputs) {
        ChangeableGroup group{std::string(inputLabel(input)), {}};
        for (RowField rowField : kRowFields)
            group.fields.push_back(fieldOf(green(input, rowField), group.caption));
        groups.push_back(std::move(group));
    }
    ChangeableGroup buttons{"Menu, Activities and Cancel", {}};
    for (const ControlId& control : {ctl::TxtMenuNewPhNr, ctl::TxtActivitiesNewPhNr,
                                     ctl::TxtMenuActivitiesNewDelay, ctl::TxtCancelNewPhNr})
        buttons.fields.push_back(fieldOf(control, buttons.caption));
    groups.push_back(std::move(buttons));
    // The facility name is one box in the green area: changed whole.
    ChangeableGroup unit{"Facility, room, serial number and date", {}};
    unit.fields.push_back(
        {series::kWholeFacilityName, "facility name", "facility name", std::nullopt});
    for (const ControlId& control : {ctl::TxtNewRoomNr, ctl::TxtNewSerialNr, ctl::ComboNewYear,
                                     ctl::ComboNewMonth, ctl::ComboNewDate})
        unit.fields.push_back(fieldOf(control, unit.caption));
    groups.push_back(std::move(unit));
    return groups;
}

}  // namespace

const std::vector<ChangeableGroup>& changeableGroups() {
    static const std::vector<ChangeableGroup> groups = buildGroups();
    return groups;
}

// Trailing blanks go first, so a text field gets its padded bytes trimmed. A date field's text is
// read as a position in its drop-down list. Text that is no position, or a position whose entry is
// empty, comes back as the trimmed text.
std::string typedValueOf(const ChangeableField& field, const std::string& held) {
    const std::string bare(trimTrailingBlanks(held));
    if (!field.dateList) return bare;
    const std::optional<int> position = date_lists::parsePosition(bare);
    if (!position) return bare;
    const std::string entry = date_lists::entryAt(*field.dateList, *position);
    return entry.empty() ? bare : entry;
}

}  // namespace quarvo::ui
