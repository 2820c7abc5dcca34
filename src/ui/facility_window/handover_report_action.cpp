#include "ui/facility_window/handover_report_action.h"

#include <QMessageBox>

namespace quarvo::ui {

// Until the report writer is part of the program, the button says so
// instead of doing nothing.
void saveHandoverReport(const std::filesystem::path& /*journalPath*/, QWidget* parent) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quarvo"),
                    QStringLiteral("The handover report cannot be written by this version."),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace quarvo::ui
