/*
 * Writes and reads the series journal, a CSV file with one heading row and one row per unit tried.
 * appendJournalRows reads the whole file, adds a heading when it is missing or empty, appends the
 * rows and rewrites everything through replaceFileContents. readJournal decides whether a stopped
 * series may go on: it stops at the first row written for another palette or room list, and
 * otherwise collects the rooms held and the rooms verified. readJournalRows returns the complete
 * rows for a report, and setJournalAside copies the journal under a free stamped name before
 * removing it.
 */
#include "files/series/series_journal.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "files/common/csv_rows.h"
#include "files/common/new_file.h"
#include "files/common/replace_file.h"
#include "files/common/utf8_path.h"
#include "files/common/whole_file.h"
#include "files/series/changed_fields.h"
#include "files/series/journal_named_columns.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

// The first kColumns are in every journal; the rest came later and may be missing.
enum Column : std::size_t {
    kTime,
    kRoom,
    kSerial,
    kResult,
    kBackup,
    kPalette,
    kPaletteDigest,
    kRoomListDigest,
    kColumns,
    // Each value is a cell position in a row. The eight old columns take 0 to 7 and the later ones
    // 8 to 14; kAllColumns, 15, is the width a row is padded to when read.
    kBackupDigest = kColumns,
    kPort,
    kDevice,
    kProgram,
    kInstaller,
    kCompany,
    kOutcome,
    kAllColumns
};

// symlink_status does not follow a link, so a link whose target is gone still counts as present.
// An error in the status check counts as absent.
bool present(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

// What the journal was written for, as its row names it: a palette file or,
// for a change series, its changes ("changes: Menu phone number=0455").
std::string otherSeriesOf(const std::string& written, const SeriesIdentity& identity) {
    const auto isChangeSeries = [](const std::string& name) {
        return name.rfind(kChangeSeriesPrefix, 0) == 0;
    };
    // rfind at position 0 tests for a prefix. A palette row gives "another palette". A change
    // series row met while running a change series gives its changes without the prefix; met while
    // running a palette, it is named whole.
    if (!isChangeSeries(written)) return "another palette (" + written + ")";
    if (isChangeSeries(identity.paletteFile))
        return "other changes (" + written.substr(kChangeSeriesPrefix.size()) + ")";
    return "a change series (" + written + ")";
}

}  // namespace

FileResult appendJournalRow(const fs::path& journal, const JournalRow& row) {
    return appendJournalRows(journal, {row});
}

FileResult appendJournalRows(const fs::path& journal, const std::vector<JournalRow>& rows) {
    std::string content;
    if (present(journal)) {
        if (FileResult read = readWholeFile(journal, content); !read.ok()) return read;
    }
    const auto withNamed = [](std::vector<std::string> cells, std::vector<std::string> named) {
        cells.insert(cells.end(), named.begin(), named.end());
        return cells;
    };
    // A missing or zero-length journal gets the heading first, in Column order followed by the
    // named columns, so the rows below line up with it. A last line without its end gets one, so
    // the new rows do not run on into it.
    if (content.empty())
        content = csvRow(withNamed({"Time", "Room", "Serial Number", "Result", "Backup", "Palette",
                                    "Palette Digest", "Room List Digest", "Backup Digest", "Port",
                                    "Device", "Program", "Installer", "Company", "Outcome"},
                                   namedColumnHeadings()));
    else if (content.back() != '\n')
        content += "\r\n";
    for (const JournalRow& row : rows)
        content += csvRow(withNamed(
            {row.time, row.room, row.serial, row.result, row.backup, row.series.paletteFile,
             row.series.paletteDigest, row.series.roomListDigest, row.backupDigest, row.port,
             row.device, row.program, row.installer, row.company, row.outcome},
            namedColumnCells(row)));
    // The file is written only here, once, with the old content and every new row together.
    return replaceFileContents(journal, content);
}

JournalState readJournal(const fs::path& journal, const SeriesIdentity& identity) {
    JournalState state;
    state.exists = present(journal);
    if (!state.exists) return state;
    std::string content;
    state.read = readWholeFile(journal, content);
    if (!state.read.ok()) return state;

    // Keyed by room, each later row overwrites the earlier one: room 101 failed then verified
    // counts as verified, while verified then failed counts only as held.
    std::map<std::string, bool> lastRowVerified;
    bool heading = true;
    for (const CsvRow& row : csvRowsWithLines(content)) {
        if (row.fields.empty()) continue;
        if (heading) {  // the first row names the columns
            heading = false;
            // A heading with fewer than eight cells stops the reading with otherSeries set, so the
            // journal is treated as written for something else.
            if (row.fields.size() < kColumns) {
                state.otherSeries = "an older kind of journal that does not name its palette";
                return state;
            }
            continue;
        }
        if (!row.complete || row.fields.size() < kColumns) {
            state.incompleteLines.push_back(row.line);
            continue;
        }
        // The palette digest is compared before the room list digest. The first row that differs
        // ends the reading and leaves the room sets empty.
        if (row.fields[kPaletteDigest] != identity.paletteDigest) {
            state.otherSeries = otherSeriesOf(plainTextCell(row.fields[kPalette]), identity);
        } else if (row.fields[kRoomListDigest] != identity.roomListDigest) {
            state.otherSeries = "another room list";
        }
        if (!state.otherSeries.empty()) return state;
        const std::string result = plainTextCell(row.fields[kResult]);
        if (result == kJournalPlanned) {  // no unit was tried yet
            state.planned = true;
            continue;
        }
        if (result == kJournalSkipped) continue;  // the failed row before it counts
        lastRowVerified[plainTextCell(row.fields[kRoom])] =
            plainTextCell(row.fields[kResult]) == kJournalVerified;
    }
    // Every room with a counted row is held; it is verified only when its last counted row said
    // so.
    for (const auto& [room, verified] : lastRowVerified) {
        state.roomsHeld.insert(room);
        if (verified) state.verifiedRooms.insert(room);
    }
    return state;
}

// Unlike readJournal, it requires the heading's first two cells to read Time and Room, and it
// compares rows against no series.
JournalRows readJournalRows(const fs::path& journal) {
    JournalRows result;
    std::string content;
    result.read = readWholeFile(journal, content);
    if (!result.read.ok()) return result;
    bool heading = true;
    NamedColumnPlaces named;
    const auto plainCells = [](const std::vector<std::string>& fields) {
        std::vector<std::string> cells;
        for (const std::string& field : fields) cells.push_back(plainTextCell(field));
        return cells;
    };
    for (const CsvRow& row : csvRowsWithLines(content)) {
        if (row.fields.empty()) continue;
        if (heading) {
            heading = false;
            if (row.fields.size() < kColumns || plainTextCell(row.fields[kTime]) != "Time" ||
                plainTextCell(row.fields[kRoom]) != "Room") {
                result.read = FileResult::failed("it is not a series journal");
                return result;
            }
            // NamedColumnPlaces learns from the heading where the named columns stand, since they
            // are found by their headings.
            named = NamedColumnPlaces(plainCells(row.fields));
            continue;
        }
        if (!row.complete || row.fields.size() < kColumns) {
            result.incompleteLines.push_back(row.line);
            continue;
        }
        std::vector<std::string> cells = plainCells(row.fields);
        // allCells keeps the row at its own width for the named columns. cells is padded to
        // kAllColumns with empty strings, so a journal written before the later columns leaves
        // them empty instead of out of range.
        const std::vector<std::string> allCells = cells;
        cells.resize(std::max<std::size_t>(cells.size(), kAllColumns));
        result.rows.push_back({cells[kTime],
                               cells[kRoom],
                               cells[kSerial],
                               cells[kResult],
                               cells[kBackup],
                               {cells[kPalette], cells[kPaletteDigest], cells[kRoomListDigest]},
                               cells[kBackupDigest],
                               cells[kPort],
                               cells[kDevice],
                               cells[kProgram],
                               cells[kInstaller],
                               cells[kCompany],
                               cells[kOutcome]});
        named.fill(allCells, result.rows.back());
    }
    // Still true only when no row had any field, as in a file of nothing or of blank lines.
    if (heading) result.read = FileResult::failed("it is empty");
    return result;
}

FileResult setJournalAside(const fs::path& journal, const std::string& stamp, fs::path& keptAs) {
    std::string content;
    if (FileResult read = readWholeFile(journal, content); !read.ok()) return read;
    // Tries up to 99 names: "quarvo-series-S.csv", then "quarvo-series-S-2.csv" and so on for a
    // stamp S, skipping any name already present.
    for (int n = 1; n < 100; ++n) {
        // Appended piece by piece: "-" + std::string draws GCC 12's false -Wrestrict.
        fs::path name = journal.stem();
        name += "-";
        name += stamp;
        if (n > 1) {
            name += "-";
            name += std::to_string(n);
        }
        name += journal.extension();
        keptAs = journal.parent_path() / name;
        if (present(keptAs)) continue;
        if (FileResult written = writeNewFile(keptAs, content, journal); !written.ok())
            return written;
        std::error_code error;
        // The copy is written before the journal is removed. When removal fails the copy stays,
        // and the message names it.
        if (!fs::remove(journal, error))
            return FileResult::failed("it could not be removed after it was kept as " +
                                      utf8FromPath(keptAs) + ": " + error.message());
        return FileResult::done();
    }
    return FileResult::failed("no free name beside it to keep it under");
}

}  // namespace quarvo
