/*
 * Renders unit backup summaries as aligned text lines or CSV rows. Room, serial and facility bytes
 * pass through shownPlainText, which maps each Windows-1252 byte to its character and writes it as
 * UTF-8, control characters as '?'. The calling lists give one line per field holding the number,
 * so a unit with none is left out; the latest lists give one line per unit.
 */
#include "cli/unit_output/unit_listing.h"

#include "core/text/windows1252.h"
#include "files/common/csv_rows.h"
#include "files/common/utf8_path.h"

namespace quarvo::cli {

namespace {

// One, two or three bytes by range: below 0x80 as is, below 0x800 in two, all else in three; for
// example U+00FC gives C3 BC and U+20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// A column of at least `width` characters (UTF-8 counted by character).
std::string column(const std::string& text, std::size_t width) {
    std::size_t characters = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx): "Zürich" is 7 bytes but 6
    // characters, so a width of 8 adds two blanks.
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters < width ? text + std::string(width - characters, ' ') : text;
}

std::string lineOf(const UnitBackupSummary& unit) {
    return shownBackupTime(unit.entry) + "  room " + column(shownPlainText(unit.room), 8) +
           "  serial " + column(shownPlainText(unit.serial), 12) + "  facility " +
           column(shownPlainText(unit.facility), 20);
}

std::vector<std::string> cellsOf(const UnitBackupSummary& unit) {
    return {shownPlainText(unit.room), shownPlainText(unit.serial), shownPlainText(unit.facility)};
}

}  // namespace

std::string shownPlainText(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const char32_t character = windows1252Character(static_cast<unsigned char>(c));
        // C0 controls below 0x20 and the range 0x7F to 0x9F become '?', so a line break inside a
        // record cannot split a listing line or a CSV row.
        const bool control = character < 0x20 || (character >= 0x7F && character <= 0x9F);
        appendUtf8(out, control ? U'?' : character);
    }
    return out;
}

std::string unitsCallingText(const std::vector<UnitBackupSummary>& units) {
    std::string text;
    for (const UnitBackupSummary& unit : units) {
        // The unit's columns are repeated on each line, one per field, so every line stands alone
        // when filtered.
        for (const std::string& field : unit.fieldsHoldingNumber)
            text += lineOf(unit) + "  " + field + "\n";
    }
    return text;
}

std::string unitsCallingCsv(const std::vector<UnitBackupSummary>& units) {
    std::string csv =
        csvRow({"Room", "Serial number", "Facility", "Field", "Backup date", "Backup file"});
    for (const UnitBackupSummary& unit : units) {
        for (const std::string& field : unit.fieldsHoldingNumber) {
            // Built afresh for each field, since the field, date and file are appended to the
            // unit's cells.
            std::vector<std::string> cells = cellsOf(unit);
            cells.push_back(field);
            cells.push_back(shownBackupTime(unit.entry));
            // The backup path as UTF-8, whatever the platform's path encoding.
            cells.push_back(utf8FromPath(unit.entry.file));
            csv += csvRow(cells);
        }
    }
    return csv;
}

std::string latestBackupsText(const std::vector<UnitBackupSummary>& units) {
    std::string text;
    for (const UnitBackupSummary& unit : units) {
        // backupKindWord gives the kind of the newest backup as a word, between the unit's columns
        // and the file.
        text += lineOf(unit) + "  " + std::string(backupKindWord(unit.entry.name.kind)) + "  " +
                utf8FromPath(unit.entry.file) + "\n";
    }
    return text;
}

std::string latestBackupsCsv(const std::vector<UnitBackupSummary>& units) {
    std::string csv =
        csvRow({"Room", "Serial number", "Facility", "Backup date", "Kind", "Backup file"});
    for (const UnitBackupSummary& unit : units) {
        std::vector<std::string> cells = cellsOf(unit);
        cells.push_back(shownBackupTime(unit.entry));
        cells.push_back(std::string(backupKindWord(unit.entry.name.kind)));
        cells.push_back(utf8FromPath(unit.entry.file));
        csv += csvRow(cells);
    }
    return csv;
}

}  // namespace quarvo::cli
