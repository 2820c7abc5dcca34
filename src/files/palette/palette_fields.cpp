#include "files/palette/palette_fields.h"

namespace quarvo {

namespace {

std::string_view inputLabel(Input input) {
    switch (input) {
        case Input::Red:
            return "RED button";
        case Input::Bed:
            return "BED button";
        case Input::Wired:
            return "WIRED button";
        case Input::RF1:
            return "RF1 pendant";
        case Input::RF2:
            return "RF2 wall-mount";
        case Input::RF3:
            return "RF3 sensor";
    }
    return "";
}

}  // namespace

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
