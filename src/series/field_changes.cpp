/*
 * Parses FIELD=VALUE change requests for a unit's named fields, checks each value against the
 * unit's character set and field rules, and fills in the form that the slot holds.
 * parseFieldChanges resolves each name, refuses a field changed twice, including the whole
 * facility name together with one of its halves, and runs refusalOfChange, which sets held. The
 * first problem clears every change already accepted. readChangeLines supplies the texts from a
 * file, while changesDescription and changesDigest summarise an accepted list.
 */
#include "series/field_changes.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/editing/field_rules.h"
#include "core/params/slot_table.h"
#include "core/state/date_lists.h"
#include "core/state/mod_velmora.h"
#include "files/common/content_digest.h"
#include "files/common/text_encoding.h"
#include "files/common/whole_file.h"
#include "files/palette/slot_field_names.h"
#include "files/series/changed_fields.h"

namespace quarvo::series {

namespace {

// The most characters in either half of the facility name; one Windows-1252 byte is one character.
constexpr std::size_t kHalfLength = 10;
const std::string kWholeFacilityNameText = "facility name";

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // Only spaces and tabs are trimmed.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string nameOf(int slot) {
    return slot == kWholeFacilityName ? kWholeFacilityNameText : slotFieldName(slot);
}

std::optional<int> slotNamed(const std::string& name) {
    // Both sides are lowered, so "Facility Name" and "facility name" match.
    const std::string wanted = lowered(trimmed(name));
    if (wanted == kWholeFacilityNameText) return kWholeFacilityName;
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        if (lowered(slotFieldName(slot)) == wanted) return slot;
    return std::nullopt;
}

const SlotBinding* bindingOf(int slot) {
    // Slots 1 to kParameterSlots index the table at slot - 1. The whole facility name has no
    // binding.
    return slot == kWholeFacilityName ? nullptr : &kSlotTable[static_cast<std::size_t>(slot - 1)];
}

// A date as its list's entry reads it ("2007", "JULY" in any case, "14")
// into the position the slot holds; "" for a text that is no entry.
std::string datePosition(SlotKind kind, const std::string& typed) {
    using namespace date_lists;
    // Only called for kinds that have a date list; refusalOfChange checks this first.
    const DateList list = *dateListOf(kind);
    std::string upper = trimmed(typed);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Entries are numbered from 1 and held as the decimal position, so a match at index 7 holds
    // "7".
    for (int index = 1; index <= lastIndex(list); ++index) {
        std::string entry = entryAt(list, index);
        for (char& c : entry) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (entry == upper) return std::to_string(index);
    }
    return {};
}

}  // namespace

std::string refusalOfChange(FieldChange& change) {
    // Checked in this order so that utf8ToWindows1252 only ever sees convertible text.
    if (!isUtf8(change.typed)) return "the value is not UTF-8 text";
    if (const auto missing = firstCharacterWithoutWindows1252Byte(change.typed))
        return "the value holds the character " + unicodeName(*missing) +
               ", which the unit's character set does not have";
    const std::string bytes = utf8ToWindows1252(change.typed);
    const SlotBinding* binding = bindingOf(change.slot);
    // The whole facility name, having no binding, is treated as text.
    const SlotKind kind = binding ? binding->kind : SlotKind::Text;
    if (const std::optional<date_lists::DateList> list = dateListOf(kind)) {
        change.held = datePosition(kind, bytes);
        // An empty held value means no entry matched. The message shows the first entry as a hint.
        if (change.held.empty())
            return "the value is none of the drop-down's entries (" +
                   date_lists::entryAt(*list, 1) + " ...)";
        return {};
    }
    const ControlId control = changedControl(change);
    if (const auto broken = brokenFieldRule(control, bytes)) return "rule: " + *broken;
    // Checked on the converted bytes, so 11 characters in one half are refused.
    if ((kind == SlotKind::FacilityFirst || kind == SlotKind::FacilitySecond) &&
        bytes.size() > kHalfLength)
        return "rule: at most 10 characters in one half of the facility name";
    change.held = bytes;
    return {};
}

namespace {

// Two slots overlap when they are the same, or when one is the whole facility name and the other
// belongs to the facility name. The two halves do not overlap each other.
bool overlaps(int a, int b) {
    auto facility = [](int slot) {
        const SlotBinding* binding = bindingOf(slot);
        return !binding || binding->green == ctl::TxtNewFacilityName;
    };
    return a == b ||
           (facility(a) && facility(b) && (a == kWholeFacilityName || b == kWholeFacilityName));
}

}  // namespace

ControlId changedControl(const FieldChange& change) {
    const SlotBinding* binding = bindingOf(change.slot);
    return binding ? binding->green : ctl::TxtNewFacilityName;
}

FieldChanges parseFieldChanges(const std::vector<std::string>& given) {
    FieldChanges result;
    // On any problem the result holds no changes, so callers get all of them or none.
    auto refuse = [&](const std::string& problem) {
        result.changes.clear();
        result.problem = problem;
        return result;
    };
    if (given.empty()) return refuse("no change given");
    for (const std::string& text : given) {
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos)
            return refuse("the change \"" + text + "\" is not FIELD=VALUE");
        const std::optional<int> slot = slotNamed(text.substr(0, equals));
        if (!slot)
            return refuse("\"" + trimmed(text.substr(0, equals)) +
                          "\" is no field of the unit (see 'quarvo-cli series --help' for "
                          "the names)");
        // The value is everything after the first '=', untrimmed, so it may itself contain '='.
        FieldChange change{nameOf(*slot), *slot, text.substr(equals + 1), {}};
        for (const FieldChange& earlier : result.changes)
            if (overlaps(earlier.slot, change.slot))
                return refuse("the " + change.name + " is changed twice (also as " + earlier.name +
                              ")");
        if (const std::string why = refusalOfChange(change); !why.empty())
            return refuse("the " + change.name + " cannot take \"" + change.typed + "\": " + why);
        result.changes.push_back(std::move(change));
    }
    return result;
}

FileResult readChangeLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
    std::string content;
    if (FileResult read = readWholeFile(file, content); !read.ok()) return read;
    // A leading UTF-8 byte order mark is dropped so that it does not join the first field name.
    if (content.rfind(kUtf8ByteOrderMark, 0) == 0) content.erase(0, kUtf8ByteOrderMark.size());
    std::size_t from = 0;
    // `<=` reads a last line that has no newline. A final newline yields an empty piece, which is
    // skipped.
    while (from <= content.size()) {
        std::size_t end = content.find('\n', from);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(from, end - from);
        // CR LF endings lose their CR.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string bare = trimmed(line);
        // Blank lines and lines starting with '#' after trimming are skipped. Kept lines are not
        // trimmed.
        if (!bare.empty() && bare.front() != '#') lines.push_back(line);
        from = end + 1;
    }
    return FileResult::done();
}

std::string changeableFieldNames() {
    std::string names = kWholeFacilityNameText + "\n";
    for (int slot = 1; slot <= kParameterSlots; ++slot) names += slotFieldName(slot) + "\n";
    return names;
}

std::string changesDescription(const std::vector<FieldChange>& changes) {
    std::string text = kChangeSeriesPrefix;
    // The prefix is followed by "name=typed" pairs joined by "; ", showing the values as they were
    // typed.
    for (std::size_t i = 0; i < changes.size(); ++i)
        text += (i == 0 ? "" : "; ") + changes[i].name + "=" + changes[i].typed;
    return text;
}

std::string changesDigest(const std::vector<FieldChange>& changes) {
    // The digest covers slot numbers and held values, so texts typed differently that hold the
    // same values digest alike.
    std::vector<std::string> texts{"changes"};
    for (const FieldChange& change : changes) {
        texts.push_back(std::to_string(change.slot));
        texts.push_back(change.held);
    }
    return contentDigest(texts);
}

}  // namespace quarvo::series
