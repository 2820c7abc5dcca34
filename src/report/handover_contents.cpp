/*
 * Reads a series journal's rows and turns them into a HandoverContents: each room's last try
 * placed onto the plan, the programs, ports and installers named, each backup checked against the
 * digest the journal kept, and the palette reread and checked against the journal's palette
 * digest. readHandoverContents drives it: it takes the palette name and digests from the last row,
 * calls roomsOf to build the rooms and lists, and calls readPalette only when the palette name
 * does not start with the change-series prefix. The remaining functions count rooms, single out
 * exceptions and give a standing or backup check its report wording.
 */
#include "report/handover_contents.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "core/params/slot_table.h"
#include "core/text/text_rules.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_file_parameters.h"
#include "files/palette/slot_field_names.h"
#include "files/series/series_digests.h"
#include "files/series/series_journal.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

// A file a row names, as the series named it: relative to the folder the
// series ran in, which is the journal's.
fs::path namedFile(const fs::path& journal, const std::string& name) {
    // A relative name is joined to the journal's folder: "backups/101.bin" with the journal
    // /site/series.csv gives /site/backups/101.bin; an absolute name is kept as it is.
    const fs::path file = pathFromUtf8(name);
    return file.is_absolute() ? file : journal.parent_path() / file;
}

// Empty values are dropped and each value is kept once, in the order first met, so a program
// version named on every row is listed once.
void addOnce(std::vector<std::string>& list, const std::string& value) {
    if (!value.empty() && std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

BackupCheck checkBackup(const fs::path& journal, const JournalRow& row) {
    if (row.backup.empty()) return BackupCheck::NoneNamed;
    const fs::path file = namedFile(journal, row.backup);
    std::error_code error;
    // exists sets error when the filesystem cannot be asked at all; that case is Unreadable, while
    // a plain absent file is Missing.
    if (!fs::exists(file, error)) return error ? BackupCheck::Unreadable : BackupCheck::Missing;
    std::string digest;
    // The file is read for its digest before the row's digest is looked at, so an unreadable
    // backup is Unreadable even in a journal that keeps no digest.
    if (!backupFileDigest(file, digest).ok()) return BackupCheck::Unreadable;
    if (row.backupDigest.empty()) return BackupCheck::NotChecked;
    return digest == row.backupDigest ? BackupCheck::Matches : BackupCheck::Changed;
}

// On any failure programmed stays empty and paletteProblem holds the reason the report quotes
// after "cannot be shown: ".
void readPalette(HandoverContents& contents) {
    if (contents.paletteFile.empty()) {
        contents.paletteProblem = "the journal names no palette";
        return;
    }
    const PaletteFileParameters palette =
        readPaletteFileParameters(namedFile(contents.journal, contents.paletteFile));
    if (!palette.read.ok()) {
        contents.paletteProblem = "the palette file " + palette.read.reason();
        return;
    }
    // Values are shown only while the file's digest still equals the one the journal kept;
    // otherwise a palette edited after the series would be reported as what the units hold.
    if (seriesPaletteDigest(palette.parameters) != contents.paletteDigest) {
        contents.paletteProblem =
            "the palette file has changed since the series: its digest is no longer the journal's";
        return;
    }
    contents.programmed = palette.parameters;
}

// A planned room not yet tried: room and serial from the plan row, every other field at its
// default, so its standing is NotReached.
HandoverRoom notReached(const JournalRow& plan) {
    HandoverRoom room;
    room.room = plan.room;
    room.serial = plan.serial;
    return room;
}

// Verified is checked first, so a room whose last stored try verified stays Verified even if a
// later row skipped it; otherwise a room whose latest row is a skip is Skipped, and the rest split
// by whether the outcome counts as a refusal.
RoomStanding standingOf(const HandoverRoom& room, bool skipped) {
    if (room.verified) return RoomStanding::Verified;
    if (skipped) return RoomStanding::Skipped;
    return isRefusal(room.outcome) ? RoomStanding::Refused : RoomStanding::Failed;
}

// Each room's last try, planned rooms first in the plan's order; the lists
// of programs, ports and installers gathered on the way.
std::vector<HandoverRoom> roomsOf(const fs::path& journal, const std::vector<JournalRow>& rows,
                                  HandoverContents& c) {
    std::vector<HandoverRoom> planned;
    std::vector<HandoverRoom> tried;  // in the order first met
    // plannedAt and triedAt map a room to its index in planned and tried; skipped says whether a
    // room's latest non-plan row was a skip.
    std::map<std::string, std::size_t> plannedAt;
    std::map<std::string, std::size_t> triedAt;
    std::map<std::string, bool> skipped;
    for (const JournalRow& row : rows) {
        if (row.result == kJournalPlanned) {
            c.hasPlan = true;
            // A room planned twice keeps its first place and the first plan row's serial.
            if (plannedAt.emplace(row.room, planned.size()).second)
                planned.push_back(notReached(row));
            continue;
        }
        addOnce(c.programs, row.program);
        std::string port = row.port;
        // Port "COM3" with device "USB" gives "COM3 (USB)"; with no port, only the device; with
        // neither, an empty string that addOnce drops.
        if (!row.device.empty()) port += port.empty() ? row.device : " (" + row.device + ")";
        addOnce(c.ports, port);
        std::string who = row.installer;
        // Installer "Ana" with company "Acme" gives "Ana, Acme"; either alone is used as it is.
        if (!row.company.empty()) who += who.empty() ? row.company : ", " + row.company;
        addOnce(c.installers, who);
        // A skip row still adds to the lists and marks the room skipped, but leaves its last try
        // as it was, so the outcome shown is the failure that came before the skip.
        if (row.result == kJournalSkipped) {
            skipped[row.room] = true;
            continue;
        }
        // Any later try of the room clears an earlier skip mark.
        skipped[row.room] = false;
        HandoverRoom room;
        room.room = row.room;
        room.serial = row.serial;
        room.time = row.time;
        room.verified = row.result == kJournalVerified;
        room.outcome = roomOutcomeOfRow(row.outcome, row.result);
        room.result = row.result;
        room.backup = row.backup;
        room.backupCheck = checkBackup(journal, row);
        room.heldFacility = row.heldFacility;
        if (!row.changes.empty()) {
            const auto changes = parseChangedFieldsCell(row.changes);
            // An unreadable Changes cell leaves changes empty and sets changesUnreadable, which
            // the report shows in place of the fields.
            room.changesUnreadable = !changes;
            if (changes) room.changes = *changes;
        }
        // A room tried again replaces its earlier try in place: tried keeps the order rooms were
        // first met but holds each room's last try.
        const auto [at, first] = triedAt.emplace(row.room, tried.size());
        if (first)
            tried.push_back(std::move(room));
        else
            tried[at->second] = std::move(room);
    }
    // The planned rooms come first in the plan's order; a tried room that was planned takes its
    // planned slot, any other is appended.
    std::vector<HandoverRoom> rooms = std::move(planned);
    for (HandoverRoom& room : tried) {
        room.standing = standingOf(room, skipped[room.room]);
        if (const auto at = plannedAt.find(room.room); at != plannedAt.end()) {
            // A try row without a serial keeps the serial the plan gave the room.
            if (room.serial.empty()) room.serial = rooms[at->second].serial;
            rooms[at->second] = std::move(room);
        } else {
            rooms.push_back(std::move(room));
        }
    }
    return rooms;
}

// The facility name a room's unit holds after a change series: what it held,
// with the name (or one of its ten-character halves) its verified store changed.
std::string facilityAfterChanges(const HandoverRoom& room) {
    constexpr std::size_t kHalf = 10;
    // The held name is split at ten characters: a 21-character "North Wing East Block" gives
    // "North Wing" and " East Block"; a name of ten or fewer leaves the second half empty.
    std::string first = room.heldFacility.substr(0, std::min(kHalf, room.heldFacility.size()));
    std::string second = room.heldFacility.size() > kHalf ? room.heldFacility.substr(kHalf) : "";
    // The two halves are changed by fields named after two consecutive slots, firstHalf and the
    // one after it.
    const int firstHalf = slotOfGreen(ctl::TxtNewFacilityName);
    for (const ChangedField& field : room.changes) {
        // An unverified room keeps the name it held; no change is applied.
        if (!room.verified) break;  // a failed store changed nothing for sure
        // A field for the whole name wins outright over any half.
        if (field.name == "facility name") return field.after;
        if (field.name == slotFieldName(firstHalf)) first = field.after;
        if (field.name == slotFieldName(firstHalf + 1)) second = field.after;
    }
    // With a second half the first is padded to ten blanks' width so the halves keep their places:
    // first changed to "Annex" and second "B" gives "Annex     B"; trailing blanks are then
    // trimmed.
    if (!second.empty()) first.resize(kHalf, ' ');
    return std::string(trimTrailingBlanks(first + second));
}

}  // namespace

std::string HandoverContents::facilityName() const {
    // A change series lists the names the rooms hold after it, empties dropped and each once in
    // room order, joined by "; "; otherwise the palette's name, empty when the palette could not
    // be shown.
    if (changeSeries) {
        std::vector<std::string> names;
        for (const HandoverRoom& room : rooms) {
            const std::string name = facilityAfterChanges(room);
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        std::string joined;
        for (const std::string& name : names) joined += (joined.empty() ? "" : "; ") + name;
        return joined;
    }
    if (!programmed) return {};
    return std::string(trimTrailingBlanks(programmed->facilityName));
}

HandoverRead readHandoverContents(const fs::path& journal) {
    HandoverRead result;
    const JournalRows read = readJournalRows(journal);
    if (!read.read.ok()) {
        result.read = read.read;
        return result;
    }
    // A journal with no rows is a failed read, not a report with no rooms.
    if (read.rows.empty()) {
        result.read = FileResult::failed("it holds no room");
        return result;
    }
    HandoverContents& c = result.contents;
    c.journal = journal;
    c.incompleteLines = read.incompleteLines;
    // The report's time span is the first and last rows in file order.
    c.firstTime = read.rows.front().time;
    c.lastTime = read.rows.back().time;
    // A journal is written for one palette only; its last row says which.
    c.paletteFile = read.rows.back().series.paletteFile;
    c.paletteDigest = read.rows.back().series.paletteDigest;

    c.roomListDigest = read.rows.back().series.roomListDigest;
    c.rooms = roomsOf(journal, read.rows, c);
    // rfind from position 0 is a starts-with test on the palette name.
    c.changeSeries = c.paletteFile.rfind(kChangeSeriesPrefix, 0) == 0;
    // A change series names no palette file to read; its values are each room's changes.
    if (!c.changeSeries) readPalette(c);
    return result;
}

std::size_t roomsStanding(const HandoverContents& contents, RoomStanding standing) {
    return static_cast<std::size_t>(
        std::count_if(contents.rooms.begin(), contents.rooms.end(),
                      [standing](const HandoverRoom& room) { return room.standing == standing; }));
}

std::string standingText(RoomStanding standing) {
    switch (standing) {
        case RoomStanding::Verified:
            return "verified";
        case RoomStanding::Failed:
            return "failed";
        case RoomStanding::Skipped:
            return "skipped";
        case RoomStanding::Refused:
            return "refused";
        case RoomStanding::NotReached:
            return "not reached";
    }
    return {};
}

// Matches and NotChecked are the only backup states that do not make a room an exception; no
// backup named does, even for a verified room.
bool isException(const HandoverRoom& room) {
    return !room.verified || room.backupCheck == BackupCheck::Missing ||
           room.backupCheck == BackupCheck::Changed ||
           room.backupCheck == BackupCheck::Unreadable ||
           room.backupCheck == BackupCheck::NoneNamed;
}

std::string backupCheckText(BackupCheck check) {
    switch (check) {
        case BackupCheck::Matches:
            return "kept as written";
        case BackupCheck::NotChecked:
            return "kept; not checked, the journal keeps no digest";
        case BackupCheck::NoneNamed:
            return "no backup named";
        case BackupCheck::Missing:
            return "backup missing";
        case BackupCheck::Unreadable:
            return "backup could not be read";
        case BackupCheck::Changed:
            return "backup changed since it was kept";
    }
    return {};
}

}  // namespace quarvo
