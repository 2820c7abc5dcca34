#pragma once

#include <array>
#include <string>

constexpr int kRecordCount = 59;
constexpr size_t kRecordLength = 10;

using RecordSet = std::array<std::string, kRecordCount>;  // index 0 holds slot 1

// What a freshly installed unit holds: a complete, valid set as the PC's
// green area would pack it, every record padded with blanks to 10 characters.
RecordSet defaultRecords();
