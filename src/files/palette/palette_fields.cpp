/*
 * Names a palette field for boxes: the input's label and a space for input-row fields, then the
 * field's words. An index past 64 makes at() throw.
 */
#include "files/palette/palette_fields.h"

#include "core/params/input_labels.h"

namespace quarvo {

std::string paletteFieldLabel(std::size_t index) {
    const PaletteField& field = kPaletteFields.at(index);
    std::string label;
    if (field.input) {
        label += inputLabel(*field.input);
        label += ' ';
    }
    label += field.what;
    return label;
}

}  // namespace quarvo
