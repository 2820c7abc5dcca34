#pragma once
// "Save handover report...": the report of a series' journal saved as a PDF
// where the installer chooses, during a series, after it, or for an earlier one.

#include <QString>
#include <QWidget>
#include <functional>

namespace quarvo {

// Asks where to save the report (a new name beside the journal offered),
// writes it and says in a box where it went or why it could not. A journal
// that cannot be read is said before anything is asked. Nothing waits for
// the installer: the dialog and the boxes are opened and answered later, so
// a transfer of the series running meanwhile goes on. `done` is told whether
// the report was written.
void saveHandoverReport(const QString& journalPath, QWidget* parent,
                        std::function<void(bool written)> done = {});

}  // namespace quarvo
