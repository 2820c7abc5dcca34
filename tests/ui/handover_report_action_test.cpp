// "Save handover report...": the save dialog answered and the boxes read as
// an installer meets them, headless.

#include "ui/facility_window/handover_report_action.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "files/series/series_journal.h"
#include "scratch_folder.h"

namespace quarvo {
namespace {

// Answers the next modal window to come up: `answer` gets it once it shows.
void whenModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start(10);
}

// Closes a box and keeps its text.
void keepText(QString& text, std::function<void()> next = {}) {
    whenModal([&text, next](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
        modal->close();
        if (next) next();
    });
}

// Saves the report of `journal` and waits until it is written or not.
bool saveAndWait(const std::filesystem::path& journal) {
    std::optional<bool> written;
    QEventLoop loop;
    saveHandoverReport(QString::fromStdString(journal.string()), nullptr, [&](bool saved) {
        written = saved;
        loop.quit();
    });
    if (!written) loop.exec();
    return written.value_or(false);
}

class HandoverReportAction : public test::ScratchFolder {};

TEST_F(HandoverReportAction, AJournalThatCannotBeReadIsSaidBeforeAnythingIsAsked) {
    QString said;
    keepText(said);
    EXPECT_FALSE(saveAndWait(dir_ / "gone.csv"));
    // The box comes without holding anything up, and is answered later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, 5000));
    EXPECT_TRUE(said.startsWith("No handover report can be made from the journal"))
        << said.toStdString();
}

TEST_F(HandoverReportAction, TheReportGoesWhereTheInstallerChose) {
    const JournalRow row{"2026-03-15 10:42:33",
                         "0101",
                         "QV-1",
                         kJournalVerified,
                         "",
                         {"p", "d", "r"},
                         "",
                         "COM1",
                         "",
                         "quarvo 1.4",
                         "",
                         "",
                         "",
                         ""};
    ASSERT_TRUE(appendJournalRow(dir_ / "quarvo-series.csv", row).ok());
    const std::filesystem::path chosen = dir_ / "handover.pdf";

    QString said;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        keepText(said);
        // The name typed as the installer types it. selectFile() would leave
        // the name alone once the name's box has the keyboard, which it
        // takes only when the dialog is activated, a moment after it shows.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(chosen.string()));
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    EXPECT_TRUE(saveAndWait(dir_ / "quarvo-series.csv"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, 5000));
    EXPECT_EQ(said.toStdString(), "The handover report was saved as " + chosen.string() + ".");
    EXPECT_EQ(test::readBytes(chosen).rfind("%PDF", 0), 0u);
}

}  // namespace
}  // namespace quarvo
