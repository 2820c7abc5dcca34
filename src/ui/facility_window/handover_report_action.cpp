#include "ui/facility_window/handover_report_action.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>

#include "files/common/utf8_path.h"
#include "report/handover_contents.h"
#include "report/report_file.h"

namespace quarvo {

namespace {

const QString kTitle = QStringLiteral("Handover report");

QString shown(const std::filesystem::path& path) {
    return QString::fromStdString(utf8FromPath(path));
}

void say(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);  // paths and reasons are never markup
    box.exec();
}

}  // namespace

bool saveHandoverReport(const QString& journalPath, QWidget* parent) {
    const std::filesystem::path journal = pathFromUtf8(journalPath.toUtf8().toStdString());
    if (const HandoverRead read = readHandoverContents(journal); !read.read.ok()) {
        say(parent, QMessageBox::Warning,
            QStringLiteral("No handover report can be made from the journal %1: %2.")
                .arg(shown(journal), QString::fromStdString(read.read.reason())));
        return false;
    }

    QFileDialog dialog(parent, QStringLiteral("Save handover report"),
                       shown(report::suggestedReportFile(journal)),
                       QStringLiteral("PDF documents (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().first();
    const std::filesystem::path file = pathFromUtf8(chosen.toUtf8().toStdString());

    // The dialog has asked before a file is replaced; a file that appeared
    // since it asked is kept.
    const report::ReportOutcome outcome = report::writeHandoverReport(
        journal, file,
        QFileInfo::exists(chosen) ? report::Existing::Replace : report::Existing::Keep);
    switch (outcome.end) {
        case report::ReportEnd::Written:
            say(parent, QMessageBox::Information,
                QStringLiteral("The handover report was saved as %1.").arg(shown(outcome.file)));
            return true;
        case report::ReportEnd::NotWritten:
            say(parent, QMessageBox::Warning,
                QStringLiteral("The handover report could not be saved as %1: %2.")
                    .arg(shown(file), QString::fromStdString(outcome.reason)));
            return false;
        case report::ReportEnd::JournalRefused:
            break;
    }
    say(parent, QMessageBox::Warning,
        QStringLiteral("No handover report can be made from the journal %1: %2.")
            .arg(shown(journal), QString::fromStdString(outcome.reason)));
    return false;
}

}  // namespace quarvo
