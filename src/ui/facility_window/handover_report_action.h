#pragma once
// "Save handover report…": the report of a series, built from its journal
// and the files it names, saved where the installer chooses.

#include <filesystem>

class QWidget;

namespace quarvo::ui {

void saveHandoverReport(const std::filesystem::path& journalPath, QWidget* parent);

}  // namespace quarvo::ui
