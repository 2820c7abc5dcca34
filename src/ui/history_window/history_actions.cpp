/*
 * Carries out what the History window does with a backup: loading it into the green area through
 * the palette reader, comparing it with the green area and marking each difference, and opening
 * the history folder through a supplied opener. Results and failures reach the installer only
 * through Dialogs boxes. The comparison also returns its count, or -1 when the backup could not be
 * read, so a caller can tell the two cases apart.
 */
#include "ui/history_window/history_actions.h"

#include <QDir>
#include <string>
#include <system_error>

#include "files/common/utf8_path.h"
#include "files/history/backup_comparison.h"
#include "files/palette/palette_operations.h"
#include "ui/platform/qt_controls.h"

namespace quarvo::ui {

namespace {

// "the backup of 2026-03-15 10:42:33 (room 0214, serial number QV-1, read)"
std::string backupNamed(const HistoryEntry& backup) {
    return "the backup of " + shownBackupTime(backup) + " (room " + backup.name.room +
           ", serial number " + backup.name.serial + ", " +
           std::string(backupKindWord(backup.name.kind)) + ")";
}

std::string comparisonText(int differing, const HistoryEntry& backup) {
    // Zero differences get their own sentence, without the line about red marks, since none were
    // placed.
    if (differing == 0) return "The green area holds what " + backupNamed(backup) + " holds.";
    // For example, 1 gives "1 field of the green area differs" and 3 gives "3 fields of the green
    // area differ".
    const std::string count = differing == 1
                                  ? "1 field of the green area differs"
                                  : std::to_string(differing) + " fields of the green area differ";
    return count + " from " + backupNamed(backup) +
           ".\nThey are marked in red; the tooltip of each mark shows both values.";
}

}  // namespace

OperationOutcome loadBackupIntoGreenArea(QtControls& controls, Dialogs& dialogs,
                                         const HistoryEntry& backup) {
    return readFromPalette(controls, dialogs, backup.file);
}

int compareBackupWithGreen(QtControls& controls, Dialogs& dialogs, const HistoryEntry& backup) {
    const BackupComparison comparison = compareBackupWithGreenArea(backup.file, controls);
    // A failed read returns before the old marks are cleared, so marks from an earlier Verify or
    // comparison stay as they were.
    if (!comparison.result.ok()) {
        dialogs.message("The backup " + utf8FromPath(backup.file) + " could not be read: " +
                            comparison.result.reason() + ".\nNothing was marked.",
                        kCompareBackupTitle);
        return -1;
    }
    // Clearing first keeps a field that now matches from holding a red mark left by an earlier
    // check.
    controls.clearDifferenceMarks();
    for (const GreenDifference& d : comparison.differences) controls.markAlone(d.green, d.tip);
    const int differing = int(comparison.differences.size());
    dialogs.message(comparisonText(differing, backup), kCompareBackupTitle);
    return differing;
}

void openHistoryFolder(const std::filesystem::path& folder, Dialogs& dialogs,
                       const UrlOpener& open) {
    if (folder.empty()) {
        dialogs.message("The system names no data folder, so no backups are kept.",
                        kHistoryFolderTitle);
        return;
    }
    std::error_code error;
    // Making the folder lets it open even before any backup was kept; an existing folder is no
    // error, and the error_code form reports a failure instead of throwing.
    std::filesystem::create_directories(folder, error);
    const QString path = QDir::fromNativeSeparators(QString::fromStdString(utf8FromPath(folder)));
    // When creation failed, the || stops before the opener is called and the box appears at once.
    if (error || !open(QUrl::fromLocalFile(path)))
        dialogs.message("The history folder " + utf8FromPath(folder) +
                            " could not be opened in the file manager.",
                        kHistoryFolderTitle);
}

}  // namespace quarvo::ui
