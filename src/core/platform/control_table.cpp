/*
 * Marks are written through at(), so a control's row is made on first use; reads go through get(),
 * which returns default values for an absent control and adds no row.
 */
#include "core/platform/control_table.h"

namespace quarvo {

void ControlTable::markDifference(const ControlId& yellow, const ControlId& green,
                                  const std::string& tip) {
    at(yellow).mark = tip;
    at(green).mark = tip;
}

void ControlTable::markAlone(const ControlId& id, const std::string& tip) {
    at(id).mark = tip;
}

void ControlTable::clearDifferenceMarks() {
    for (auto& [name, values] : table_) values.mark.clear();
}

ControlValues ControlTable::get(const ControlId& id) const {
    const auto found = table_.find(id.str());
    return found == table_.end() ? ControlValues{} : found->second;
}

}  // namespace quarvo
