#pragma once
// Which units call a number: the newest backup of every unit, by serial
// number, searched for a phone number in each of its phone fields. The backup
// names alone say which file is a unit's newest, so only those files are read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/common/file_result.h"
#include "files/history/history_list.h"
#include "files/palette/palette_record.h"

namespace quarvo {

// One backup as the lists of units show it: what its file name says, and
// room, serial number and facility as the backup holds them (trailing blanks
// dropped).
struct UnitBackupSummary {
    HistoryEntry entry;
    std::string room;
    std::string serial;
    std::string facility;
    std::vector<std::string> fieldsHoldingNumber;  // "Menu phone number", ... in palette order
    FileResult result = FileResult::done();        // failed: the backup could not be read
};

// The newest backup of every unit: one per serial number (a unit that gave
// none counts by its room), newest first, as listHistory orders them.
std::vector<HistoryEntry> newestBackupPerUnit(const std::vector<HistoryEntry>& entries);

// The number a phone field holds: blanks around it dropped, and the
// "Release" and line break the Cancel phone field starts with. Leading zeros
// are part of the number.
std::string_view phoneNumberIn(std::string_view field);

// The labels of the phone fields of `record` that hold exactly `number`
// (blanks around it do not count; "0123" is not "123").
std::vector<std::string> phoneFieldsHolding(const PaletteRecord& record, std::string_view number);

// Every phone field of a palette record (0-based field indexes, palette order).
const std::vector<std::size_t>& phoneFieldIndexes();

// A backup's phone fields with their numbers (see phoneNumberIn), for a list
// that searches them again and again without reading the file each time.
struct PhoneFieldNumber {
    std::string field;  // "Menu phone number"
    std::string number;
};
std::vector<PhoneFieldNumber> phoneNumbersOf(const PaletteRecord& record);
// Nothing when the backup cannot be read or is no palette.
std::optional<std::vector<PhoneFieldNumber>> phoneNumbersInBackup(
    const std::filesystem::path& backup);

// The fields among `numbers` that hold exactly `number` (blanks around it do
// not count).
std::vector<std::string> fieldsHolding(const std::vector<PhoneFieldNumber>& numbers,
                                       std::string_view number);

// Whether what an installer typed into a filter is a phone number to look
// for: digits only, blanks around them allowed.
bool looksLikePhoneNumber(std::string_view typed);

// `entry`'s backup read; with a number given, the phone fields holding it.
UnitBackupSummary summarizeBackup(const HistoryEntry& entry, std::string_view number = {});

// The newest backup of each unit in `folder` that holds `number` in any phone
// field; a backup that cannot be read is left out. `unreadable` (when given)
// collects those.
std::vector<UnitBackupSummary> unitsCalling(const std::filesystem::path& folder,
                                            std::string_view number,
                                            std::vector<UnitBackupSummary>* unreadable = nullptr);

// The newest backup of every unit in `folder`, each read (a failed read has
// its `result` set).
std::vector<UnitBackupSummary> latestBackupOfEachUnit(const std::filesystem::path& folder);

}  // namespace quarvo
