#pragma once
// The fields a change series changed in one unit, before and after, as the
// journal's Changes cell keeps them: `Menu phone number: "0301" -> "0455"`,
// each value in double quotes (a quote inside doubled) and fields joined by
// "; ", so that a value holding ";" or " -> " reads back as it was.

#include <optional>
#include <string>
#include <vector>

namespace quarvo {

// How a change series names itself where a palette series names its
// palette file: "changes: Menu phone number=0455".
inline const std::string kChangeSeriesPrefix = "changes: ";

struct ChangedField {
    std::string name;    // the field's name, as `quarvo-cli read` prints it
    std::string before;  // as the unit held it, blanks at the end dropped
    std::string after;

    bool operator==(const ChangedField& other) const {
        return name == other.name && before == other.before && after == other.after;
    }
};

std::string changedFieldsCell(const std::vector<ChangedField>& fields);

// None for a cell not written by changedFieldsCell (an edit, a cut).
std::optional<std::vector<ChangedField>> parseChangedFieldsCell(const std::string& cell);

}  // namespace quarvo
