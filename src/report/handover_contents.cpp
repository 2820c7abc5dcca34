#include "report/handover_contents.h"

#include <algorithm>
#include <map>
#include <system_error>

#include "core/text/text_rules.h"
#include "files/common/file_byte_source.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_parameters.h"
#include "files/palette/palette_record.h"
#include "files/series/series_digests.h"
#include "files/series/series_journal.h"

namespace quarvo {

namespace fs = std::filesystem;

namespace {

// A file a row names, as the series named it: relative to the folder the
// series ran in, which is the journal's.
fs::path namedFile(const fs::path& journal, const std::string& name) {
    const fs::path file = pathFromUtf8(name);
    return file.is_absolute() ? file : journal.parent_path() / file;
}

void addOnce(std::vector<std::string>& list, const std::string& value) {
    if (!value.empty() && std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

BackupCheck checkBackup(const fs::path& journal, const JournalRow& row) {
    if (row.backup.empty()) return BackupCheck::NoneNamed;
    const fs::path file = namedFile(journal, row.backup);
    std::error_code error;
    if (!fs::exists(file, error)) return error ? BackupCheck::Unreadable : BackupCheck::Missing;
    std::string digest;
    if (!backupFileDigest(file, digest).ok()) return BackupCheck::Unreadable;
    if (row.backupDigest.empty()) return BackupCheck::NotChecked;
    return digest == row.backupDigest ? BackupCheck::Matches : BackupCheck::Changed;
}

void readPalette(HandoverContents& contents) {
    if (contents.paletteFile.empty()) {
        contents.paletteProblem = "the journal names no palette";
        return;
    }
    const fs::path file = namedFile(contents.journal, contents.paletteFile);
    FileByteSource source(file);
    const PaletteParse parse = parsePaletteRecord(source);
    if (!source.result().ok()) {
        contents.paletteProblem = "the palette file could not be read: " + source.result().reason();
        return;
    }
    if (!parse.ok()) {
        contents.paletteProblem = "the palette file is no palette";
        return;
    }
    if (seriesPaletteDigest(parse.record) != contents.paletteDigest) {
        contents.paletteProblem =
            "the palette file has changed since the series: its digest is no longer the journal's";
        return;
    }
    contents.programmed = parametersOfPaletteRecord(parse.record);
}

}  // namespace

std::string HandoverContents::facilityName() const {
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
    if (read.rows.empty()) {
        result.read = FileResult::failed("it holds no room");
        return result;
    }
    HandoverContents& c = result.contents;
    c.journal = journal;
    c.incompleteLines = read.incompleteLines;
    c.firstTime = read.rows.front().time;
    c.lastTime = read.rows.back().time;
    // A journal is written for one palette only; its last row says which.
    c.paletteFile = read.rows.back().series.paletteFile;
    c.paletteDigest = read.rows.back().series.paletteDigest;

    std::map<std::string, std::size_t> roomAt;
    for (const JournalRow& row : read.rows) {
        addOnce(c.programs, row.program);
        std::string port = row.port;
        if (!row.device.empty()) port += port.empty() ? row.device : " (" + row.device + ")";
        addOnce(c.ports, port);

        HandoverRoom room{row.room,
                          row.serial,
                          row.time,
                          row.result == kJournalVerified,
                          row.result,
                          row.backup,
                          checkBackup(journal, row)};
        const auto [at, first] = roomAt.emplace(row.room, c.rooms.size());
        if (first)
            c.rooms.push_back(std::move(room));
        else
            c.rooms[at->second] = std::move(room);
    }
    readPalette(c);
    return result;
}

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
