#pragma once
// A palette record judged by the green area's own rules: each field the
// window would not have taken, named by its place in the file.

#include <cstddef>
#include <vector>

#include "core/editing/field_rules.h"
#include "files/palette/palette_record.h"

namespace quarvo {

struct PaletteRuleBreak {
    std::size_t field = 0;  // 0-based
    FieldRuleBreak broken;
};

// Every field that breaks its control's rule, in file order. A light colour
// is judged against its own light's caption, once that caption keeps its rule.
std::vector<PaletteRuleBreak> paletteRuleBreaks(const PaletteRecord& record);

// `field 1 (RED button phone number 1): "06-ABC-7" (rule: ...)`
std::string describePaletteRuleBreak(const PaletteRuleBreak& broken);

}  // namespace quarvo
