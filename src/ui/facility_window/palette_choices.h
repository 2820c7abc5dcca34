#pragma once
// The palette files offered in the Facility window: palette_10 of the current
// folder first, then the files chosen before, newest first, remembered in
// the program's settings.

#include <QStringList>

namespace quarvo::ui {

QStringList offeredPalettes();

// Remembers `file` as the newest choice.
void rememberPalette(const QString& file);

}  // namespace quarvo::ui
