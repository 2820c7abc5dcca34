#pragma once
// "Save handover report...": the report of a series' journal saved as a PDF
// where the installer chooses, during a series, after it, or for an earlier one.

#include <QString>
#include <QWidget>

namespace quarvo {

// Asks where to save the report (a new name beside the journal offered),
// writes it and says in a box where it went or why it could not. A journal
// that cannot be read is said before anything is asked. True when written.
bool saveHandoverReport(const QString& journalPath, QWidget* parent);

}  // namespace quarvo
