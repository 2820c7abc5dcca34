// The Facility window without a unit: opened from the main window, the plan
// (or every reason a series cannot start) before Start, and the keyboard and
// screen reader's way through it.

#include "ui/facility_window/facility_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "fake_dialogs.h"
#include "files/palette/palette_operations.h"
#include "files/series/series_journal.h"
#include "test_program.h"
#include "ui/assembly/facility_access.h"
#include "ui/facility_window/facility_plan.h"
#include "ui/facility_window/room_table.h"
#include "ui/main_window/velmora_main_form.h"
#include "ui/main_window/window_controls.h"

namespace quarvo::ui {
namespace {

using test::YesDialogs;

// Fixture that stores the program's current controls as facility.pal in a temporary folder before
// the window opens, then types that path into the window's palette box. Each test therefore starts
// from a palette file that exists.
class FacilityWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // QSettings' user scope is redirected into the temporary folder, so nothing touches the
        // user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        YesDialogs yes;
        // The palette is written before the window opens. Later "missing palette" reasons come
        // only from tests that change the path.
        ASSERT_TRUE(storeInPalette(program.app->controls(), yes, path("facility.pal")).isDone());
        program.widget<QAbstractButton>(ctl_ui::CmdFacility)->click();
        window = program.app->facility().window();
        ASSERT_NE(window, nullptr);
        window->setJournal(path("quarvo-series.csv"));
        window->palette()->setEditText(QString::fromStdString(path("facility.pal")));
    }
    std::string path(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }
    std::string plan() const { return window->plan()->toPlainText().toStdString(); }

    // Declared before program, so the program is destroyed before the temporary folder is removed.
    QTemporaryDir folder;
    Program program;
    FacilityWindow* window = nullptr;
};

// Two ways to give rooms: a range list, where "0101-0103, 0201" makes 4 rooms and each unit keeps
// its serial, and a room-list CSV with a header, two rows and CRLF line ends, which makes 2 rooms
// with serials from the file.
TEST_F(FacilityWindowTest, ThePlanSaysWhatTheSeriesWouldDo) {
    // Binary mode writes the \r\n line ends unchanged on every platform.
    std::ofstream(path("rooms.csv"), std::ios::binary)
        << "Room;Serial\r\n0101;SN-1\r\n0102;SN-2\r\n";
    struct Case {
        std::string rooms;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"0101-0103, 0201",
         {"4 rooms: 0101 to 0201", "Serial numbers: each unit keeps its own.",
          "Palette: " + path("facility.pal") + " (digest ",
          "Series journal: " + path("quarvo-series.csv"),
          "The journal holds no room of this series"}},
        {path("rooms.csv"), {"2 rooms: 0101 to 0102", "Serial numbers: from the room list."}},
    };
    // Each case replaces the rooms text; the plan is read afterwards and Start must be enabled for
    // both.
    for (const Case& c : cases) {
        window->rooms()->setText(QString::fromStdString(c.rooms));
        for (const std::string& part : c.said)
            EXPECT_NE(plan().find(part), std::string::npos) << c.rooms << ":\n" << plan();
        EXPECT_TRUE(window->startButton()->isEnabled()) << c.rooms;
    }
}

// Two faults at once, a missing palette and a room with the letter O, both listed under one
// "cannot start" heading.
TEST_F(FacilityWindowTest, EveryReasonItCannotStartIsShownAndStartWaits) {
    window->palette()->setEditText(QString::fromStdString(path("missing.pal")));
    window->rooms()->setText(QStringLiteral("01O1"));
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_NE(plan().find("The series cannot start:"), std::string::npos) << plan();
    EXPECT_NE(plan().find(path("missing.pal")), std::string::npos) << plan();
    EXPECT_NE(plan().find("room \"01O1\" has a character other than the digits 0-9"),
              std::string::npos)
        << plan();
    EXPECT_EQ(plan().find("green area"), std::string::npos) << plan();  // the plan touches none

    // With no rooms given, the plan asks for them.
    window->rooms()->clear();
    EXPECT_NE(plan().find("Give the rooms"), std::string::npos) << plan();
}

// Journal rows carry the plan's identity: 0101 verified and 0102 failed. Only verified rooms are
// skipped, so the plan counts 1.
TEST_F(FacilityWindowTest, ThePlanNamesTheRoomsAResumeWouldSkip) {
    window->rooms()->setText(QStringLiteral("0101-0103"));
    const FacilityPlan planned =
        makeFacilityPlan(path("facility.pal"), "0101-0103", path("quarvo-series.csv"));
    ASSERT_TRUE(planned.canStart());
    for (const char* room : {"0101", "0102"})
        ASSERT_TRUE(appendJournalRow(path("quarvo-series.csv"),
                                     {"2026-03-15 10:00:00", room, "QV-1",
                                      room == std::string("0101") ? "verified" : "failed: TIMEOUT",
                                      "", planned.identity, "", "COM1", "", "", "", "", "", ""})
                        .ok());
    // Called after the rows are appended, so the plan takes them into account.
    window->showFacility();
    EXPECT_NE(plan().find("Resume would skip 1 room(s) the journal has as verified: 0101."),
              std::string::npos)
        << plan();

    // A different room list gives a different identity, so the journal no longer matches.
    window->rooms()->setText(QStringLiteral("0101-0104"));  // another room list
    EXPECT_NE(plan().find("The journal was written for another room list"), std::string::npos)
        << plan();
}

// Checks only the window's direct children that take focus; each counts as named by its accessible
// name, or, for a button, by non-empty text.
TEST_F(FacilityWindowTest, EveryControlIsNamedForAScreenReaderAndReachedByKeyboard) {
    window->rooms()->setText(QStringLiteral("0101"));
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->focusPolicy() == Qt::NoFocus || child->parentWidget() != window) continue;
        const bool named = !child->accessibleName().isEmpty() ||
                           (qobject_cast<QAbstractButton*>(child) != nullptr &&
                            !qobject_cast<QAbstractButton*>(child)->text().isEmpty());
        EXPECT_TRUE(named) << child->objectName().toStdString();
    }
    // Each button and choice has its own mnemonic.
    QStringList keys;
    // Takes the letter after the first & and lowercases it, so Alt+P and Alt+p count as one;
    // buttons without & are skipped.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = button->text();
        const qsizetype amp = text.indexOf('&');
        if (amp < 0) continue;
        const QString key = text.mid(amp + 1, 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << text.toStdString();
        keys << key;
    }
    // Each label is found by its exact text and must lead to a control through its buddy.
    for (const char* label : {"&Palette file:", "&Rooms:"}) {
        auto labels = window->findChildren<QLabel*>();
        const auto found = std::find_if(labels.begin(), labels.end(), [&](QLabel* l) {
            return l->text() == QString::fromLatin1(label);
        });
        ASSERT_NE(found, labels.end()) << label;
        EXPECT_NE((*found)->buddy(), nullptr) << label;
    }
    EXPECT_EQ(window->table()->accessibleName(), "Rooms of the series");
    // Plain text, so room names and paths quoted in the prompt are not read as markup.
    EXPECT_EQ(window->prompt()->textFormat(), Qt::PlainText);
}

// With no series running, closing shows no dialog, and askToEnd calls its callback at once,
// exactly once.
TEST_F(FacilityWindowTest, WithoutASeriesItClosesWithoutAQuestion) {
    // Counts the dialogs shown so far; any dialog from the close would raise it.
    const std::size_t boxes = program.dialogs->shown.size();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(program.dialogs->shown.size(), boxes);
    int ended = 0;
    program.app->facility().askToEnd([&] { ++ended; });
    EXPECT_EQ(ended, 1);  // no series: the program ends without a question
}

// The main window shows the unit in hand but takes no clicks while the
// Facility window is shown; its frame's close still reaches it.
TEST_F(FacilityWindowTest, TheMainWindowTakesNoClicksButItsFrameStillCloses) {
    // Both windows are shown, so READ is clicked through a real mouse event on the main window.
    program.app->mainWindow().show();
    window->showFacility();
    auto* read = program.widget<QAbstractButton>(ctl::CmdReadDevice);
    ASSERT_NE(read, nullptr);
    const std::size_t boxes = program.dialogs->shown.size();
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_EQ(program.dialogs->shown.size(), boxes);  // no READ ran: its TIMEOUT box would say so

    // Once the Facility window is closed, the same click reaches READ again and its box appears.
    window->close();
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_GT(program.dialogs->shown.size(), boxes);  // the main window is its own again

    window->showFacility();
    // Closing the main window while the Facility window is shown still ends the program, counted
    // once in program.endings.
    program.app->mainWindow().close();
    EXPECT_EQ(program.endings, 1);  // no series: the program ends at once
}

}  // namespace
}  // namespace quarvo::ui
