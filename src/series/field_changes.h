#pragma once
// The changes a change series makes in every unit ("Menu phone number=0455"):
// parsed, each field found by the name `quarvo-cli read` prints, and each
// value checked by the green area's own rules before any unit is touched.

#include <filesystem>
#include <string>
#include <vector>

#include "core/controls/control_id.h"
#include "files/common/file_result.h"

namespace quarvo::series {

// The whole facility name (both halves): a name of its own beside the slots'.
inline constexpr int kWholeFacilityName = 0;

struct FieldChange {
    std::string name;   // as read prints it ("Menu phone number"), or "facility name"
    int slot = 0;       // 1 to 59, or kWholeFacilityName
    std::string typed;  // as given, in UTF-8
    std::string held;   // what the slot holds after it: the unit's bytes, a date as its position
};

struct FieldChanges {
    std::vector<FieldChange> changes;
    std::string problem;  // why they are refused; empty when every one is taken
};

// Each "FIELD=VALUE" in turn: the field's name in any letter case, blanks
// around it passed over; the value exactly as it would be typed (a date as
// its list's entry: 2007, JULY, 14). Refused as a whole with the first
// problem: an unknown name, a field named twice, a value its rule refuses.
FieldChanges parseFieldChanges(const std::vector<std::string>& given);

// The FIELD=VALUE lines of a changes file: blank lines and those starting
// with "#" left out, line ends (LF or CR LF) dropped, UTF-8 byte-order mark
// passed over.
FileResult readChangeLines(const std::filesystem::path& file, std::vector<std::string>& lines);

// Why `change.typed` cannot go into its field, the rule it breaks said as
// parseFieldChanges says it; empty when it can, `change.held` then filled.
std::string refusalOfChange(FieldChange& change);

// Every name a change can give, one per line, for help and refusals.
std::string changeableFieldNames();

// "changes: Menu phone number=0455; RF1 sensor priority=3", as a series
// journal names what it stores.
std::string changesDescription(const std::vector<FieldChange>& changes);

// Of the fields and their new values, in the order given: the same changes
// digest the same, so a resume goes on only with them.
std::string changesDigest(const std::vector<FieldChange>& changes);

// The green control a change's slot is packed from.
ControlId changedControl(const FieldChange& change);

}  // namespace quarvo::series
