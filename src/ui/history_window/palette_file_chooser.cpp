/*
 * Asks for a palette file with an open-file dialog that starts in the folder the last chosen file
 * came from, and keeps that folder in the program settings for the next time.
 */
#include "ui/history_window/palette_file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "files/common/utf8_path.h"
#include "qt_platform/program_settings.h"

namespace quarvo::ui {

namespace {

const QString kFolderKey = QStringLiteral("history/paletteFolder");

}  // namespace

std::filesystem::path choosePaletteFile(QWidget* parent) {
    // With nothing stored yet, the dialog starts in the process's current directory.
    const QString folder =
        qt_platform::programSettings()->value(kFolderKey, QDir::currentPath()).toString();
    // Palettes have no extension of their own ("palette_10"): every file is offered.
    const QString chosen = QFileDialog::getOpenFileName(parent, QStringLiteral("Open palette file"),
                                                        folder, QStringLiteral("All files (*)"));
    if (chosen.isEmpty()) return {};
    // Only a chosen file updates the stored folder; a cancel leaves it as it was.
    qt_platform::programSettings()->setValue(kFolderKey, QFileInfo(chosen).absolutePath());
    return pathFromUtf8(chosen.toUtf8().toStdString());
}

}  // namespace quarvo::ui
