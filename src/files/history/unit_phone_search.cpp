/*
 * Searches backups for a phone number without reading every file. newestBackupPerUnit picks one
 * entry per unit from listHistory's newest-first order, and summarizeBackup parses only those
 * files. The phone fields are found once, by scanning the palette field table for text fields
 * bound to each input's two phone controls or the three new-number controls, and their indexes are
 * cached. phoneNumberIn normalizes each field before fieldsHolding compares it exactly.
 */
#include "files/history/unit_phone_search.h"

#include <cctype>
#include <set>

#include "core/controls/control_id.h"
#include "files/common/file_byte_source.h"
#include "files/palette/palette_fields.h"

namespace quarvo {

namespace {

// The Cancel phone field starts with this word and a CR LF before the number; only this exact
// prefix is removed.
constexpr std::string_view kCancelPrefix = "Release\r\n";

// Tabs and line ends count as blanks here, unlike backupMatches, which trims spaces only.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool isPhoneControl(const ControlId& control) {
    for (Input input : kInputs) {
        if (control == green(input, RowField::PhNr1) || control == green(input, RowField::PhNr2))
            return true;
    }
    return control == ctl::TxtMenuNewPhNr || control == ctl::TxtActivitiesNewPhNr ||
           control == ctl::TxtCancelNewPhNr;
}

// Gives the index of the text field bound to `control`; kPaletteFieldCount means none was found.
std::size_t fieldIndexOf(const ControlId& control) {
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        if (kPaletteFields[i].control == control && kPaletteFields[i].value == PaletteValue::Text)
            return i;
    }
    return kPaletteFieldCount;
}

// Names are compared as listHistory compares them: in any letter case.
std::string unitKey(const HistoryName& name) {
    // A unit without a serial was named "none" by safeNamePart, so it is keyed by room instead.
    // The "serial " and "room " prefixes keep a room from matching a serial of the same text, and
    // "QV-1" and "qv-1" give one key.
    std::string key = name.serial == "none" ? "room " + name.room : "serial " + name.serial;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

const std::vector<std::size_t>& phoneFieldIndexes() {
    // A function-local static is built once, on the first call, and its initialization is
    // thread-safe. The list is in palette order because the table is walked from index 0.
    static const std::vector<std::size_t> indexes = [] {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
            if (kPaletteFields[i].value == PaletteValue::Text &&
                isPhoneControl(kPaletteFields[i].control))
                found.push_back(i);
        }
        return found;
    }();
    return indexes;
}

std::vector<HistoryEntry> newestBackupPerUnit(const std::vector<HistoryEntry>& entries) {
    std::vector<HistoryEntry> newest;
    std::set<std::string> seen;
    for (const HistoryEntry& entry : entries) {
        // insert reports true only for a key not yet seen; since entries come newest first, the
        // one kept for each key is the newest.
        if (seen.insert(unitKey(entry.name)).second) newest.push_back(entry);
    }
    return newest;
}

std::string_view phoneNumberIn(std::string_view field) {
    // A field "Release\r\n 0123 " gives "0123": the prefix goes first, then blanks around the
    // rest, and leading zeros stay.
    if (field.substr(0, kCancelPrefix.size()) == kCancelPrefix)
        field.remove_prefix(kCancelPrefix.size());
    return trimmed(field);
}

std::vector<PhoneFieldNumber> phoneNumbersOf(const PaletteRecord& record) {
    std::vector<PhoneFieldNumber> numbers;
    for (std::size_t i : phoneFieldIndexes())
        numbers.push_back({paletteFieldLabel(i), std::string(phoneNumberIn(record[i]))});
    return numbers;
}

std::optional<std::vector<PhoneFieldNumber>> phoneNumbersInBackup(
    const std::filesystem::path& backup) {
    FileByteSource source(backup);
    const PaletteParse parse = parsePaletteRecord(source);
    // A failed read and a failed parse both give nothing here, whereas summarizeBackup tells them
    // apart.
    if (!source.result().ok() || !parse.ok()) return std::nullopt;
    return phoneNumbersOf(parse.record);
}

std::vector<std::string> fieldsHolding(const std::vector<PhoneFieldNumber>& numbers,
                                       std::string_view number) {
    std::vector<std::string> fields;
    // Only the searched number is trimmed; the held numbers were already trimmed by phoneNumberIn.
    // An empty number finds nothing, so blank fields never match.
    number = trimmed(number);
    if (number.empty()) return fields;
    for (const PhoneFieldNumber& held : numbers) {
        if (held.number == number) fields.push_back(held.field);
    }
    return fields;
}

std::vector<std::string> phoneFieldsHolding(const PaletteRecord& record, std::string_view number) {
    return fieldsHolding(phoneNumbersOf(record), number);
}

bool looksLikePhoneNumber(std::string_view typed) {
    typed = trimmed(typed);
    if (typed.empty()) return false;
    for (const char c : typed) {
        // Only ASCII digits count: " 0123 " passes, while "+49", "01-23" or "01 23" do not.
        if (c < '0' || c > '9') return false;
    }
    return true;
}

UnitBackupSummary summarizeBackup(const HistoryEntry& entry, std::string_view number) {
    UnitBackupSummary summary;
    summary.entry = entry;
    FileByteSource source(entry.file);
    const PaletteParse parse = parsePaletteRecord(source);
    // A read failure keeps the source's own reason, and a parse failure gets a fixed one. Either
    // way the summary keeps its entry and leaves room, serial and facility empty.
    if (!source.result().ok()) {
        summary.result = source.result();
        return summary;
    }
    if (!parse.ok()) {
        summary.result = FileResult::failed("the file is no palette");
        return summary;
    }
    // Room, serial and facility come from the backup's content as held, not from the safe forms in
    // its file name.
    summary.room = withoutTrailingBlanks(parse.record[fieldIndexOf(ctl::TxtNewRoomNr)]);
    summary.serial = withoutTrailingBlanks(parse.record[fieldIndexOf(ctl::TxtNewSerialNr)]);
    summary.facility = withoutTrailingBlanks(parse.record[fieldIndexOf(ctl::TxtNewFacilityName)]);
    // With an empty number this list stays empty (see fieldsHolding).
    summary.fieldsHoldingNumber = phoneFieldsHolding(parse.record, number);
    return summary;
}

std::vector<UnitBackupSummary> unitsCalling(const std::filesystem::path& folder,
                                            std::string_view number,
                                            std::vector<UnitBackupSummary>* unreadable) {
    std::vector<UnitBackupSummary> found;
    // Only the newest backup per unit is read, so a number that an older backup held but the
    // newest does not is not found.
    for (const HistoryEntry& entry : newestBackupPerUnit(listHistory(folder))) {
        UnitBackupSummary summary = summarizeBackup(entry, number);
        // Unreadable summaries reach the caller only when a list is given; readable ones without
        // the number are dropped.
        if (!summary.result.ok()) {
            if (unreadable) unreadable->push_back(std::move(summary));
        } else if (!summary.fieldsHoldingNumber.empty()) {
            found.push_back(std::move(summary));
        }
    }
    return found;
}

std::vector<UnitBackupSummary> latestBackupOfEachUnit(const std::filesystem::path& folder) {
    std::vector<UnitBackupSummary> latest;
    // Every newest backup is listed, including failed reads, which carry their result.
    for (const HistoryEntry& entry : newestBackupPerUnit(listHistory(folder)))
        latest.push_back(summarizeBackup(entry));
    return latest;
}

}  // namespace quarvo
