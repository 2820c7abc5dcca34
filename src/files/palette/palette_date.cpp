#include "files/palette/palette_date.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/state/date_lists.h"
#include "files/common/file_byte_source.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_fields.h"
#include "files/palette/palette_operations.h"
#include "files/palette/palette_record.h"

namespace quarvo {

namespace {

int lastPosition(const ControlId& list) {
    using date_lists::DateList;
    if (list == ctl::ComboNewYear) return date_lists::lastIndex(DateList::Year);
    if (list == ctl::ComboNewMonth) return date_lists::lastIndex(DateList::Month);
    return date_lists::lastIndex(DateList::Day);
}

std::optional<int> position(const std::string& field, int last) {
    const std::optional<int> value = date_lists::parsePosition(field);
    if (!value || *value > last) return std::nullopt;
    return value;
}

}  // namespace

bool selectPaletteDate(Controls& controls, Dialogs& dialogs, const std::filesystem::path& file) {
    auto refuse = [&](const std::string& reason) {
        dialogs.message("The installation date in " + utf8FromPath(file) +
                            " cannot be used: " + reason + ".\nNothing was stored.",
                        kReadPaletteTitle);
        return false;
    };
    FileByteSource source(file);
    const PaletteParse parse = parsePaletteRecord(source);
    if (!source.result().ok()) return refuse(source.result().reason());
    if (!parse.ok()) return refuse("the file is no palette");

    std::vector<std::pair<ControlId, int>> selections;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        if (field.value != PaletteValue::ListIndex) continue;
        const std::optional<int> selected = position(parse.record[i], lastPosition(field.control));
        if (!selected) return refuse(paletteFieldLabel(i) + " is not a position of its list");
        selections.emplace_back(field.control, *selected);
    }
    for (const auto& [list, selected] : selections) controls.setIndex(list, selected);
    return true;
}

}  // namespace quarvo
