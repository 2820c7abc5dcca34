#pragma once
// The plan of a change series in the Facility window: the fields picked and
// their new values instead of a palette, the rooms and the journal as for a
// palette series, or every reason it cannot start.

#include <string>
#include <vector>

#include "ui/facility_window/change_fields_picker.h"
#include "ui/facility_window/facility_plan.h"

namespace quarvo::ui {

FacilityPlan makeChangePlan(const ChangeFieldsPicker::Chosen& chosen, const std::string& rooms,
                            const std::filesystem::path& journal);

// What the plan's text says of the changes, in lines (UTF-8): each field and
// its new value, what becomes of every other field and of the serial
// numbers, and which series the journal is kept for.
std::string changeSeriesLines(const std::vector<series::FieldChange>& changes);

}  // namespace quarvo::ui
