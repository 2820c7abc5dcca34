/*
 * Judges each palette field by the rule of the control it came from and collects every failure
 * with its 0-based field index, in file order.
 */
#include "files/palette/palette_check.h"

#include <string>

namespace quarvo {

std::vector<PaletteRuleBreak> paletteRuleBreaks(const PaletteRecord& record) {
    std::vector<PaletteRuleBreak> breaks;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        std::optional<std::string> rule;
        if (field.value == PaletteValue::Text) {
            rule = brokenFieldRule(field.control, record[i]);
        } else if (field.value == PaletteValue::Colour && i > 0 &&
                   !brokenFieldRule(field.control, record[i - 1])) {
            if (const auto colour = parseColourField(record[i]))
                rule = brokenLightColourRule(record[i - 1], *colour);
        }
        if (rule) breaks.push_back({i, FieldRuleBreak{field.control, record[i], std::move(*rule)}});
    }
    return breaks;
}

std::string describePaletteRuleBreak(const PaletteRuleBreak& broken) {
    // The field number in the text is 1-based, so index 0 reads "field 1".
    return "field " + std::to_string(broken.field + 1) + " (" + paletteFieldLabel(broken.field) +
           "): " + describeRuleBreak(broken.broken);
}

}  // namespace quarvo
