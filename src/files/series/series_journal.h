#pragma once
// The journal of a room series: one CSV row per unit programmed or tried
// (time, room, serial number, result, backup file, and the palette with a
// digest of its 59 records and of the room list; a change series' rows also
// say which fields changed), kept beside the
// installation log and rewritten whole after each unit by the safe writer,
// so a stopped series can go on where it ended, and only with the palette
// and the room list it was written for.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "files/common/file_result.h"

namespace quarvo {

inline const std::filesystem::path kSeriesJournalFile = "quarvo-series.csv";
inline const std::string kJournalVerified = "verified";
// The result of the rows a series starts with, one per room it plans, in
// the room list's order: the report counts the rooms never reached from them.
inline const std::string kJournalPlanned = "planned";
// The result of the row written when the installer skips a room after a
// failure; the row before it says why the room failed.
inline const std::string kJournalSkipped = "skipped";

// What a series programs: the journal's rows must all be for the same.
struct SeriesIdentity {
    std::string paletteFile;     // as named on the command line; said, not compared
    std::string paletteDigest;   // of the 59 records the palette packs to
    std::string roomListDigest;  // of the rooms and serial numbers, in order
};

struct JournalRow {
    std::string time;  // "2026-03-15 10:42:33"
    std::string room;
    std::string serial;  // read from the unit in that room (or given to it); may be empty
    std::string result;  // "verified", or "failed: " and the box that said why
    std::string backup;  // the backup of what the unit held before; may be empty
    SeriesIdentity series;
    // Written since the handover report: empty in older journals.
    std::string backupDigest;  // of the backup file as it was kept, to tell a later change
    std::string port;          // "COM1"
    std::string device;        // the device COMn stood for, with its adapter where known
    std::string program;       // this program's name and version
    // Written since the plan and the installer are kept: empty in older journals.
    std::string installer;  // the installer's name
    std::string company;    // the installer's company
    std::string outcome;    // what became of the unit, as roomOutcomeKey names it
    // Found by their headings (files/series/journal_named_columns.h): empty in
    // older journals.
    std::string changes = {};  // a change series' fields changed, as changedFieldsCell writes them
    std::string heldFacility = {};  // the facility name the unit held when read; empty if not read
    std::string heldRoom = {};      // the room number it held
};

// Appends the row (after a heading row in a new journal). On any failure the
// journal stays as it was.
FileResult appendJournalRow(const std::filesystem::path& journal, const JournalRow& row);
// The same for several rows at once (a series' plan): all or none.
FileResult appendJournalRows(const std::filesystem::path& journal,
                             const std::vector<JournalRow>& rows);

struct JournalState {
    bool exists = false;
    FileResult read = FileResult::done();  // failed: it exists but cannot be read
    // Why the journal was not written for `identity` ("another palette
    // (b.pal)", "another room list", ...); empty when every row was.
    std::string otherSeries;
    // Rooms whose last row says verified (only when otherSeries is empty).
    std::set<std::string> verifiedRooms;
    // Every room it has a complete row for (only when otherSeries is empty).
    std::set<std::string> roomsHeld;
    // Whether it holds the series' plan already (only when otherSeries is empty).
    bool planned = false;
    // Lines of rows cut short (a run that ended while writing by other
    // means, an edit): not counted.
    std::vector<std::size_t> incompleteLines;
};

JournalState readJournal(const std::filesystem::path& journal, const SeriesIdentity& identity);

// Every complete row of a journal, in order, for a report of the series.
struct JournalRows {
    FileResult read = FileResult::done();  // failed: missing, unreadable or not a journal
    std::vector<JournalRow> rows;
    std::vector<std::size_t> incompleteLines;  // rows cut short, as in JournalState
};

JournalRows readJournalRows(const std::filesystem::path& journal);

// Keeps the journal under a new name beside it ("quarvo-series-<stamp>.csv",
// never replacing a file) and removes it, so the next row starts a new one.
// `keptAs` is the new name.
FileResult setJournalAside(const std::filesystem::path& journal, const std::string& stamp,
                           std::filesystem::path& keptAs);

}  // namespace quarvo
