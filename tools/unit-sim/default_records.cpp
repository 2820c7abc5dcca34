#include "default_records.h"

namespace {

std::string padded(std::string text) {
    if (text.size() < kRecordLength) text.append(kRecordLength - text.size(), ' ');
    return text;
}

}  // namespace

RecordSet defaultRecords() {
    // clang-format off
    // Slots 1..30: per input (RED, BED, WIRED, RF1, RF2, RF3) redial 1,
    // redial 2, silent, light, priority.
    const char* flags[30] = {
        "Y", "Y", "N", "R", "1",  // RED
        "Y", "N", "N", "W", "2",  // BED
        "Y", "Y", "N", "B", "3",  // WIRED
        "Y", "Y", "Y", "R", "4",  // RF1
        "N", "Y", "N", "",  "5",  // RF2
        "Y", "Y", "N", "W", "6",  // RF3
    };
    const char* rest[29] = {
        "2", "5", "0", "1", "10", "3",  // 31..36 delays in minutes
        "5", "7", "14",                 // 37..39 installed 14 JULY 2007
        "0612345678", "0612345679",     // 40..41 RED phones
        "0201234567", "",               // 42..43 BED
        "0301234567", "0301234568",     // 44..45 WIRED
        "0612000001", "0612000002",     // 46..47 RF1
        "112", "",                      // 48..49 RF2
        "0612000003", "0612000004",     // 50..51 RF3
        "St. Agnes ", "Care Home",      // 52..53 facility name halves
        "214",                          // 54 room
        "QV-004217",                    // 55 serial
        "0301112233", "0301112244",     // 56..57 Menu, Activities
        "Release\r\n",                  // 58 Cancel
        "2",                            // 59 Menu/Activities delay
    };
    // clang-format on
    RecordSet records;
    for (int i = 0; i < 30; ++i) records[i] = padded(flags[i]);
    for (int i = 0; i < 29; ++i) records[30 + i] = padded(rest[i]);
    return records;
}
