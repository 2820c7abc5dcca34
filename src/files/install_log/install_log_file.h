#pragma once
// The installation log on disk: a CSV file of blocks of 52 rows, each block a
// heading row and 51 entries, one entry per stored unit.

#include <string>

#include "files/common/file_result.h"

namespace quarvo {

inline const std::string kInstallLogPath = "test999a.csv";
inline constexpr std::size_t kInstallLogBlockRows = 52;

struct InstallLogEntry {
    std::string facilityName;  // whole, line breaks included
    std::string roomNumber;
    std::string serialNumber;
    std::string dateText;  // "2007.JULY.5"
};

// Appends the entry (after a heading row where a block begins). The whole new
// content replaces the log through a temporary file (see replaceFileContents):
// on any failure the log is left exactly as it was, and a log that is a link
// stays one. A missing log is created. Bytes are written as given, except that
// a cell a spreadsheet would take for a formula is kept as text.
FileResult appendInstallLogEntry(const std::string& path, const InstallLogEntry& entry);

}  // namespace quarvo
