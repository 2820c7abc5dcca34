#pragma once
// What the History window does with a backup. Boxes go through the program's
// Dialogs; the system's own texts appear only where the window does what the
// system does (loading a palette into the green area).

#include <QUrl>
#include <filesystem>
#include <functional>

#include "core/device/operation_outcome.h"
#include "core/platform/dialogs.h"
#include "files/history/history_list.h"

namespace quarvo::ui {

class QtControls;

// The box title of the History window's own boxes.
inline const std::string kCompareBackupTitle = "Compare with Backup";
inline const std::string kHistoryFolderTitle = "History";

// As READ from Palette with the palette file: the same question, fields,
// date handling and boxes, with the backup as the file.
OperationOutcome loadBackupIntoGreenArea(QtControls& controls, Dialogs& dialogs,
                                         const HistoryEntry& backup);

// Marks every green field that differs from the backup (the marks of an
// earlier Verify or comparison go first) and says in a box how many differ.
// Returns how many fields differ, or -1 when the backup could not be read.
int compareBackupWithGreen(QtControls& controls, Dialogs& dialogs, const HistoryEntry& backup);

// Opens `folder` (made first if there is none yet) in the system's file
// manager through `open`; says in a box when it cannot.
using UrlOpener = std::function<bool(const QUrl&)>;
void openHistoryFolder(const std::filesystem::path& folder, Dialogs& dialogs,
                       const UrlOpener& open);

}  // namespace quarvo::ui
