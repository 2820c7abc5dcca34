#pragma once
// Asks for any palette file to load (one prepared for another facility, a
// backup kept elsewhere), starting in the folder the last one came from.

#include <QWidget>
#include <filesystem>

namespace quarvo::ui {

// The file chosen, or an empty path when the installer cancelled.
std::filesystem::path choosePaletteFile(QWidget* parent);

}  // namespace quarvo::ui
