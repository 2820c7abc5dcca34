/*
 * Converts between the unit's parameter set and a palette record by walking kPaletteFields once in
 * each direction, and each field's value kind chooses how its text is made. Going to a record,
 * Text fields are copied, or filled with the PC software version when the field has no parameter.
 * Colour fields come from `shown` or else from the letter's colour, and ListIndex fields become a
 * position number. Going back, colour fields and fields without a parameter are skipped.
 */
#include "files/palette/palette_parameters.h"

#include "core/params/light_colour.h"
#include "core/state/date_lists.h"
#include "core/text/colour.h"
#include "core/text/text_rules.h"
#include "files/palette/palette_fields.h"

namespace quarvo {

namespace {

// A value that gives no position becomes "0", so both directions write the same number for the
// same stored text.
std::string positionText(const std::string& value) {
    return std::to_string(date_lists::parsePosition(value).value_or(0));
}

}  // namespace

PaletteRecord paletteRecordOf(const UnitParameters& parameters, const std::string& pcSoftVersion,
                              const LightColours& shown) {
    UnitParameters p = parameters;
    PaletteRecord record;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        // Null for a field without a parameter; the Colour and ListIndex cases dereference it
        // unchecked, so each such field must map to a parameter.
        const std::string* value = parameterOfGreen(p, field.control);
        switch (field.value) {
            case PaletteValue::Text:
                record[i] = value ? *value : pcSoftVersion;
                break;
            case PaletteValue::Colour: {
                // The trimmed text's colour, or the green area's colour when the text gives none;
                // a colour in `shown` for this field's input takes precedence over both.
                const ColourWord ofLetter =
                    lightColourFor(trimTrailingBlanks(*value)).value_or(colour::kGreenArea);
                record[i] = std::to_string(
                    shown[static_cast<std::size_t>(*field.input)].value_or(ofLetter));
                break;
            }
            case PaletteValue::ListIndex:
                record[i] = positionText(*value);
                break;
        }
    }
    return record;
}

UnitParameters parametersOfPaletteRecord(const PaletteRecord& record) {
    UnitParameters p;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        std::string* value = parameterOfGreen(p, field.control);
        // A field with no parameter has nowhere to go, and colour fields carry no parameter value.
        if (!value || field.value == PaletteValue::Colour) continue;
        *value = field.value == PaletteValue::ListIndex ? positionText(record[i]) : record[i];
    }
    return p;
}

}  // namespace quarvo
