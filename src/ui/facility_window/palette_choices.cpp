/*
 * Gives the palette list offered in the window and keeps its order. It starts with kPaletteFile
 * made absolute against the current folder, followed by the remembered choices with duplicates
 * left out. rememberPalette keeps that list newest first, with no repeats, capped at kRemembered.
 */
#include "ui/facility_window/palette_choices.h"

#include <QDir>
#include <QFileInfo>

#include "files/palette/palette_operations.h"
#include "qt_platform/program_settings.h"

namespace quarvo::ui {

namespace {

const QString kKey = QStringLiteral("facility/palettes");
constexpr int kRemembered = 10;

}  // namespace

QStringList offeredPalettes() {
    QStringList offered{
        QDir::current().absoluteFilePath(QString::fromStdString(kPaletteFile.string()))};
    // A remembered path equal to the current folder's file is skipped, so it appears only once.
    for (const QString& file : qt_platform::programSettings()->value(kKey).toStringList())
        if (!offered.contains(file)) offered.append(file);
    return offered;
}

void rememberPalette(const QString& file) {
    const QString absolute = QFileInfo(file).absoluteFilePath();
    auto settings = qt_platform::programSettings();
    QStringList chosen = settings->value(kKey).toStringList();
    // Removing before prepending moves a repeated choice to the front instead of listing it twice.
    // With ten stored, an eleventh new file pushes the oldest out.
    chosen.removeAll(absolute);
    chosen.prepend(absolute);
    while (chosen.size() > kRemembered) chosen.removeLast();
    settings->setValue(kKey, chosen);
}

}  // namespace quarvo::ui
