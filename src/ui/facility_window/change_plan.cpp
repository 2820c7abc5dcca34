/*
 * Turns the picker's choice into a FacilityPlan for a change series, and writes the part of the
 * plan's text about the changes. makeChangePlan collects errors in order: nothing chosen, each
 * refusal, then the rooms. It prepares the series only when the plan can start, with the changes
 * in place of a palette.
 */
#include "ui/facility_window/change_plan.h"

#include "core/params/slot_table.h"

namespace quarvo::ui {

// Each refusal becomes one error ending in a full stop. Refused fields alone, with no change
// taken, do not add the "Tick the fields" error.
FacilityPlan makeChangePlan(const ChangeFieldsPicker::Chosen& chosen, const std::string& rooms,
                            const std::filesystem::path& journal) {
    FacilityPlan plan;
    plan.journal = journal;
    if (chosen.changes.empty() && chosen.refusals.empty())
        plan.errors.push_back("Tick the fields to change and give each its new value.");
    for (const std::string& refusal : chosen.refusals) plan.errors.push_back(refusal + ".");
    planRooms(plan, rooms);
    if (!plan.canStart()) return plan;
    series::SeriesRequest request;
    request.changes = chosen.changes;
    planStart(plan, request);
    return plan;
}

// serialChanged becomes true when any change has the serial number box's slot. Only while it is
// false is the line about each unit keeping its own serial number added.
std::string changeSeriesLines(const std::vector<series::FieldChange>& changes) {
    bool serialChanged = false;
    std::string lines =
        "Changes in each unit (every other field is stored back as the unit holds it):\n";
    for (const series::FieldChange& change : changes) {
        lines += "  " + change.name + " to \"" + change.typed + "\"\n";
        serialChanged = serialChanged || change.slot == slotOfGreen(ctl::TxtNewSerialNr);
    }
    if (!serialChanged)
        lines += "Serial numbers: each unit keeps its own (a room list's are not used).\n";
    lines += "A unit that holds these values already is not stored.\n";
    lines += "The journal is kept for these changes: Resume goes on only with the same changes.\n";
    return lines;
}

}  // namespace quarvo::ui
