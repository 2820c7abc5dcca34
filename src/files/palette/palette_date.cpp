/*
 * Reads the installation date positions from a palette file and selects them in the three date
 * lists. Every ListIndex field is checked against its list's last index before any list changes,
 * so a bad position leaves all three lists as they were. Each refusal is told in a box under the
 * Read Palette title, naming the file.
 */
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
    // Any list other than year or month falls to the day list. dateSelection calls this only for
    // ListIndex fields, and the field table marks just the three date combos that way.
    return date_lists::lastIndex(DateList::Day);
}

std::optional<int> position(const std::string& field, int last) {
    const std::optional<int> value = date_lists::parsePosition(field);
    // A value past the list's last index counts the same as one that does not parse.
    if (!value || *value > last) return std::nullopt;
    return value;
}

void refuseDate(Dialogs& dialogs, const std::filesystem::path& file, const std::string& reason) {
    dialogs.message("The installation date in " + utf8FromPath(file) +
                        " cannot be used: " + reason + ".\nNothing was stored.",
                    kReadPaletteTitle);
}

// The three lists and the positions the record gives them, up to `misfit`,
// the first date field (0-based) whose position is outside its list.
struct DateSelection {
    std::vector<std::pair<ControlId, int>> selections;
    std::optional<std::size_t> misfit;
};

DateSelection dateSelection(const PaletteRecord& record) {
    DateSelection result;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        if (field.value != PaletteValue::ListIndex) continue;
        const std::optional<int> selected = position(record[i], lastPosition(field.control));
        if (!selected) {
            // Stops at the first misfit, so the box names just one field.
            result.misfit = i;
            return result;
        }
        result.selections.emplace_back(field.control, *selected);
    }
    return result;
}

}  // namespace

bool paletteDateFits(const PaletteRecord& record, Dialogs& dialogs,
                     const std::filesystem::path& file) {
    const DateSelection date = dateSelection(record);
    if (!date.misfit) return true;
    refuseDate(dialogs, file, paletteFieldLabel(*date.misfit) + " is not a position of its list");
    return false;
}

bool selectPaletteDate(Controls& controls, Dialogs& dialogs, const std::filesystem::path& file) {
    FileByteSource source(file);
    const PaletteParse parse = parsePaletteRecord(source);
    // The source's own read failure is reported with its reason before the parse result is looked
    // at.
    if (!source.result().ok()) {
        refuseDate(dialogs, file, source.result().reason());
        return false;
    }
    if (!parse.ok()) {
        refuseDate(dialogs, file, "the file is no palette");
        return false;
    }
    if (!paletteDateFits(parse.record, dialogs, file)) return false;
    // dateSelection runs again on the same record. Since paletteDateFits just found no misfit, it
    // now yields a position for each of the three lists.
    for (const auto& [list, selected] : dateSelection(parse.record).selections)
        controls.setIndex(list, selected);
    return true;
}

}  // namespace quarvo
