/*
 * Lets the installer save a series journal's handover report as a PDF without blocking the window.
 * The journal is read first, and if that fails a box says why and nothing is asked. Otherwise a
 * save dialog opens, and its finished handler passes the chosen file to writeChosen. writeChosen
 * calls writeHandoverReport and reports the outcome in a box that does not wait. `done` gets false
 * when the journal cannot be read, when the dialog is cancelled or when writing fails.
 */
#include "ui/facility_window/handover_report_action.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>

#include "files/common/utf8_path.h"
#include "report/handover_contents.h"
#include "report/report_file.h"
#include "ui/widgets/open_question.h"

namespace quarvo {

namespace {

const QString kTitle = QStringLiteral("Handover report");

// Paths are shown through their UTF-8 form, so non-ASCII folder names appear as the installer
// typed them.
QString shown(const std::filesystem::path& path) {
    return QString::fromStdString(utf8FromPath(path));
}

void say(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    ui::tellWithoutWaiting(parent, icon, kTitle, text);
}

// Writes the report where the installer chose and says how it went.
bool writeChosen(const std::filesystem::path& journal, const QString& chosen, QWidget* parent) {
    const std::filesystem::path file = pathFromUtf8(chosen.toUtf8().toStdString());
    // The dialog has asked before a file is replaced; a file that appeared
    // since it asked is kept.
    const report::ReportOutcome outcome = report::writeHandoverReport(
        journal, file,
        QFileInfo::exists(chosen) ? report::Existing::Replace : report::Existing::Keep);
    // JournalRefused leaves the switch and gets the same message that saveHandoverReport gives for
    // an unreadable journal.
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

}  // namespace

void saveHandoverReport(const QString& journalPath, QWidget* parent,
                        std::function<void(bool written)> done) {
    const std::filesystem::path journal = pathFromUtf8(journalPath.toUtf8().toStdString());
    // The read lives only inside the `if`: it decides whether to ask at all, and its contents are
    // not kept.
    if (const HandoverRead read = readHandoverContents(journal); !read.read.ok()) {
        say(parent, QMessageBox::Warning,
            QStringLiteral("No handover report can be made from the journal %1: %2.")
                .arg(shown(journal), QString::fromStdString(read.read.reason())));
        if (done) done(false);
        return;
    }

    auto* dialog = new QFileDialog(parent, QStringLiteral("Save handover report"),
                                   shown(report::suggestedReportFile(journal)),
                                   QStringLiteral("PDF documents (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    // The dialog is the connection's context, so the handler cannot outlive it. `journal` and
    // `done` are captured because this function returns long before the answer comes.
    QObject::connect(dialog, &QFileDialog::finished, dialog,
                     [dialog, journal, parent, done = std::move(done)](int result) {
                         dialog->deleteLater();
                         const QStringList files = dialog->selectedFiles();
                         // writeChosen runs only for an accepted dialog with a file, so a cancel
                         // yields false without any box.
                         const bool written = result == QDialog::Accepted && !files.isEmpty() &&
                                              writeChosen(journal, files.first(), parent);
                         if (done) done(written);
                     });
    // open() shows the dialog window-modal and returns at once, unlike exec().
    dialog->open();
}

}  // namespace quarvo
