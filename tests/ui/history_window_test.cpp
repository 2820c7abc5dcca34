// The History window: the backups of a temporary data folder listed newest
// first as quarvo-cli lists them, filtered, loaded into the green area,
// compared with it, their folder opened; everything from the keyboard.

#include "ui/history_window/history_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
#include "files/history/history_folder.h"
#include "files/history/history_list.h"
#include "files/history/unit_backup.h"
#include "files/palette/palette_operations.h"
#include "own_data_folder.h"
#include "test_program.h"
#include "ui/assembly/history_access.h"
#include "ui/history_window/backup_list.h"
#include "ui/main_window/velmora_main_form.h"
#include "ui/main_window/window_controls.h"
#include "ui/widgets/difference_marks.h"

namespace quarvo::ui {
namespace {

using namespace std::chrono_literals;

// A data folder of the test's own, so the backups listed are only its own.
class HistoryTest : public ::testing::Test {
  protected:
    // A backup of a unit holding what the green area holds now, with its own
    // room and serial number, taken `minutesAgo` minutes ago.
    std::filesystem::path keep(const std::string& room, const std::string& serial, BackupKind kind,
                               int minutesAgo) {
        // The unit starts from what the green area holds now. Then kSlotTable is walked for the
        // slots bound to the green room and serial boxes, and only those two slots are
        // overwritten, so backups taken from one green area can still differ in room and serial.
        ModVelmora unit;
        PackNewValues(unit, program.app->controls());
        for (const SlotBinding& binding : kSlotTable) {
            if (binding.green == ctl::TxtNewRoomNr) unit.Slots[binding.slot] = room;
            if (binding.green == ctl::TxtNewSerialNr) unit.Slots[binding.slot] = serial;
        }
        // The time is set back instead of waited for, so a test can order its backups at once:
        // kept at 30, 10 and 20 minutes ago, they list as the 10, 20 and 30 minute ones.
        const auto when = std::chrono::system_clock::now() - std::chrono::minutes(minutesAgo);
        // The path of the kept file is returned so a test can damage it afterwards, as the
        // unreadable-backup test does by shortening it.
        return keepUnitBackup(unit, "VER_ORIR-3", kind, historyFolder(), when).file;
    }

    // Opens the window the way a user does, by clicking History. EXPECT is used instead of ASSERT
    // because gtest's ASSERT macros only compile in functions returning void.
    HistoryWindow& open() {
        program.widget<QAbstractButton>(ctl_ui::CmdHistory)->click();
        HistoryWindow* window = program.app->history().window();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Collects one column of the rows the filter leaves visible, top to bottom. Hidden rows are
    // skipped, so a filter's result is read as the user sees it. The tests read the time, room,
    // serial, kind and matched phone field from columns 0 to 4.
    std::vector<QString> rows(HistoryWindow& window, int column) {
        std::vector<QString> shown;
        for (int row = 0; row < window.list()->topLevelItemCount(); ++row)
            if (!window.list()->topLevelItem(row)->isHidden())
                shown.push_back(window.list()->topLevelItem(row)->text(column));
        return shown;
    }

    QtControls& controls() { return program.app->controls(); }

    // Declared before program, so the own data folder is set up before the program is built and
    // removed only after it, since members are built in declaration order and destroyed in
    // reverse.
    OwnDataFolder data_;
    Program program;
};

// Backups kept 30, 10 and 20 minutes ago must come out as 0214 stored, 0214 read, then 0101 read.
// Each row's time, room and serial must equal the listHistory entry at the same index.
TEST_F(HistoryTest, ListsTheBackupsNewestFirstAsTheCommandLineDoes) {
    keep("0101", "QV-1", BackupKind::Read, 30);
    keep("0214", "QV-2", BackupKind::Stored, 10);
    keep("0214", "QV-2", BackupKind::Read, 20);
    HistoryWindow& window = open();
    ASSERT_TRUE(window.isVisible());

    const std::vector<HistoryEntry> listed = listHistory(historyFolder());
    ASSERT_EQ(window.list()->topLevelItemCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const HistoryEntry& entry = listed[std::size_t(row)];
        const QTreeWidgetItem* item = window.list()->topLevelItem(row);
        EXPECT_EQ(item->text(0).toStdString(), shownBackupTime(entry));
        EXPECT_EQ(item->text(1).toStdString(), entry.name.room);
        EXPECT_EQ(item->text(2).toStdString(), entry.name.serial);
    }
    EXPECT_EQ(rows(window, 3), (std::vector<QString>{"stored", "read", "read"}));
    EXPECT_EQ(rows(window, 1), (std::vector<QString>{"0214", "0214", "0101"}));
    EXPECT_EQ(window.list()->chosen()->file, listed[0].file);  // the newest is chosen
    EXPECT_EQ(window.count()->text(), "3 of 3 backups");
    EXPECT_TRUE(window.summary()->text().isEmpty());

    // A backup kept while the window was open is there when it is opened again.
    keep("0300", "QV-3", BackupKind::Read, 0);
    // The earlier reference is used again, so the second click must show the same window, listed
    // afresh; the backup just kept, 0 minutes old, becomes the first row.
    open();
    EXPECT_EQ(rows(window, 1).front(), "0300");
}

// The filter trims what is typed, ignores case and matches part of a room or serial: "214" finds
// 0214 and 1214, "qv" finds QV-2 and QV-1, and " ab-9 " finds AB-9. Rooms keep the newest-first
// order, so an empty filter gives 0214, 1214, 0101.
TEST_F(HistoryTest, TheFilterShowsTheBackupsOfARoomOrSerialNumber) {
    keep("0101", "QV-1", BackupKind::Read, 30);
    keep("0214", "QV-2", BackupKind::Stored, 10);
    keep("1214", "AB-9", BackupKind::Read, 20);
    HistoryWindow& window = open();
    struct Case {
        const char* typed;
        std::vector<QString> rooms;
    };
    for (const Case& c :
         {Case{"0214", {"0214"}}, Case{"214", {"0214", "1214"}}, Case{"qv", {"0214", "0101"}},
          Case{" ab-9 ", {"1214"}}, Case{"", {"0214", "1214", "0101"}}}) {
        window.filter()->setText(c.typed);
        EXPECT_EQ(rows(window, 1), c.rooms) << c.typed;
        ASSERT_TRUE(window.list()->chosen())
            << c.typed;  // the chosen one while shown, else the first
        // The chosen backup must be one of the rows shown, and Load stays enabled while any row is
        // shown.
        EXPECT_NE(std::find(c.rooms.begin(), c.rooms.end(),
                            QString::fromStdString(window.list()->chosen()->name.room)),
                  c.rooms.end());
        EXPECT_TRUE(window.loadButton()->isEnabled());
    }
    // With no row left, nothing is chosen, Load and Compare are off, and the summary quotes what
    // was typed.
    window.filter()->setText("0999");
    EXPECT_TRUE(rows(window, 1).empty());
    EXPECT_FALSE(window.list()->chosen());
    EXPECT_FALSE(window.loadButton()->isEnabled());
    EXPECT_FALSE(window.compareButton()->isEnabled());
    EXPECT_EQ(window.summary()->text(),
              "No backup of a room or serial number holding \"0999\", nor one calling it.");
}

// The older backup calls 0301234567 from the menu number. The newer one calls 301234567 from the
// menu and 0301234567 from RF1 pendant number 2. Once trimmed, the filter finds both, and column 4
// names the field that matched. The newer backup's menu field is not named, since 301234567 is not
// the whole number typed.
TEST_F(HistoryTest, APhoneNumberInTheFilterFindsTheBackupsCallingItAndMarksTheField) {
    controls().setText(ctl::TxtMenuNewPhNr, "0301234567");
    keep("0101", "QV-1", BackupKind::Read, 30);
    controls().setText(ctl::TxtMenuNewPhNr, "301234567");
    controls().setText(green(Input::RF1, RowField::PhNr2), "0301234567");
    keep("0214", "QV-2", BackupKind::Stored, 10);
    HistoryWindow& window = open();

    window.filter()->setText(" 0301234567 ");
    EXPECT_EQ(rows(window, 1), (std::vector<QString>{"0214", "0101"}));
    EXPECT_EQ(rows(window, 4),
              (std::vector<QString>{"RF1 pendant phone number 2", "Menu phone number"}));
    EXPECT_TRUE(window.list()
                    ->topLevelItem(0)
                    ->data(0, Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(", calls the number in RF1 pendant phone number 2"));

    // Worked case: the older backup's menu number 0301234567 contains 301234567 but is not found,
    // so a number must equal a field, not sit inside it.
    window.filter()->setText("301234567");  // whole: the leading zero counts
    EXPECT_EQ(rows(window, 1), (std::vector<QString>{"0214"}));
    EXPECT_EQ(rows(window, 4), (std::vector<QString>{"Menu phone number"}));

    window.filter()->setText("0214");  // a room: no field is marked
    EXPECT_EQ(rows(window, 4), (std::vector<QString>{""}));
    window.filter()->setText("0999999");
    EXPECT_EQ(window.summary()->text(),
              "No backup of a room or serial number holding \"0999999\", nor one calling it.");
}

// With no backup kept, nothing can be loaded and the summary gives the history folder's path.
TEST_F(HistoryTest, AnEmptyHistorySaysWhereBackupsWillBeKept) {
    HistoryWindow& window = open();
    EXPECT_EQ(window.list()->topLevelItemCount(), 0);
    EXPECT_FALSE(window.loadButton()->isEnabled());
    EXPECT_TRUE(window.summary()->text().startsWith("No backups are kept yet in "));
    EXPECT_TRUE(
        window.summary()->text().contains(QString::fromStdString(historyFolder().string())));
}

// The backup keeps a red phone number and a room and serial padded with blanks. The green area is
// then changed, and the month list is moved to another index (1 becomes 2, anything else becomes
// 1). Loading can then be seen to restore the text boxes but leave the date lists as they are.
TEST_F(HistoryTest, LoadPutsTheBackupIntoTheGreenAreaAsReadFromPaletteDoes) {
    controls().setText(green(Input::Red, RowField::PhNr1), "0041446681");
    keep("0214      ", "QV-2      ", BackupKind::Read, 10);
    controls().setText(green(Input::Red, RowField::PhNr1), "");
    controls().setText(ctl::TxtNewRoomNr, "9999");
    const int month = controls().index(ctl::ComboNewMonth);
    controls().setIndex(ctl::ComboNewMonth, month == 1 ? 2 : 1);
    const int chosenMonth = controls().index(ctl::ComboNewMonth);
    HistoryWindow& window = open();

    // The fake dialogs answer from this list. A No to the load question must leave the green area
    // as it was, which the room still reading 9999 shows.
    program.dialogs->answers = {Answer::No};
    window.loadButton()->click();
    ASSERT_EQ(program.dialogs->shown.size(), 1u);
    EXPECT_EQ(program.dialogs->shown[0].text, kReadPaletteQuestion);
    EXPECT_EQ(program.dialogs->shown[0].title, kReadPaletteTitle);
    EXPECT_EQ(controls().text(ctl::TxtNewRoomNr), "9999");

    program.dialogs->answers = {Answer::Yes};
    window.loadButton()->click();
    EXPECT_EQ(program.dialogs->shown.size(), 2u);  // the question only
    // The padding comes back exactly, trailing blanks included.
    EXPECT_EQ(controls().text(ctl::TxtNewRoomNr), "0214      ");
    EXPECT_EQ(controls().text(ctl::TxtNewSerialNr), "QV-2      ");
    EXPECT_EQ(controls().text(green(Input::Red, RowField::PhNr1)), "0041446681");
    EXPECT_EQ(controls().index(ctl::ComboNewMonth), chosenMonth);  // the date lists keep theirs
}

// A palette is stored outside the history folder with a facility name, and the name is then
// cleared. The file chooser is replaced by a list that first returns an empty path, which the
// window treats as a cancel, and then returns the palette.
TEST_F(HistoryTest, OpenFileLoadsAnyPaletteFileAsReadFromPaletteDoes) {
    // A palette prepared for another facility, kept outside the history.
    QTemporaryDir elsewhere;
    const std::filesystem::path palette =
        std::filesystem::path(elsewhere.path().toStdString()) / "other facility";
    controls().setText(ctl::TxtNewFacilityName, "Haus Lindenhof");
    program.dialogs->answers = {Answer::Yes};
    storeInPalette(controls(), *program.dialogs, palette);
    controls().setText(ctl::TxtNewFacilityName, "");
    HistoryWindow& window = open();
    std::vector<std::filesystem::path> offered = {{}, palette};
    window.setFileChooser([&] {
        const std::filesystem::path next = offered.front();
        offered.erase(offered.begin());
        return next;
    });
    ASSERT_TRUE(window.openFileButton()->isEnabled());  // with no backup listed too

    program.dialogs->shown.clear();
    window.openFileButton()->click();  // cancelled: nothing asked, nothing loaded
    EXPECT_TRUE(program.dialogs->shown.empty());

    program.dialogs->answers = {Answer::Yes};
    window.openFileButton()->click();
    ASSERT_EQ(program.dialogs->shown.size(), 1u);  // the question only
    EXPECT_EQ(program.dialogs->shown[0].text, kReadPaletteQuestion);
    EXPECT_EQ(controls().text(ctl::TxtNewFacilityName), "Haus Lindenhof");

    window.setGreenAreaFree(false);  // a transfer runs
    EXPECT_FALSE(window.openFileButton()->isEnabled());
}

// A backup holding a value the window would not take (a priority of 7) is
// loaded and marked, counted in a box, and STORE into Device refuses it.
TEST_F(HistoryTest, ALoadedValueTheWindowWouldNotTakeIsMarkedAndTheStoreRefusesIt) {
    // The backup keeps priority 7 in the red row, and the green area is set back to 6, so the
    // loaded value must come from the backup. After a Yes, a second box counts the one field
    // breaking the green area's rules. That field gets a difference frame whose tooltip names the
    // rule. STORE into Device then shows a third box that starts with its refusal of that value.
    const ControlId prio = green(Input::Red, RowField::Prio);
    controls().setText(prio, "7");
    keep("0214      ", "QV-2      ", BackupKind::Read, 10);
    controls().setText(prio, "6");
    HistoryWindow& window = open();

    program.dialogs->answers = {Answer::Yes};
    window.loadButton()->click();
    ASSERT_EQ(program.dialogs->shown.size(), 2u);
    EXPECT_NE(program.dialogs->shown[1].text.find(
                  "1 field of it holds a value the green area's own rules would not take"),
              std::string::npos)
        << program.dialogs->shown[1].text;
    ASSERT_NE(DifferenceMarks::frameOn(controls().widget(prio)), nullptr);
    const QString tip = controls().widget(prio)->toolTip();
    EXPECT_NE(tip.indexOf("rule:"), -1) << tip.toStdString();

    program.widget<QAbstractButton>(ctl::CmdStoreNextValues)->click();
    ASSERT_EQ(program.dialogs->shown.size(), 3u);
    EXPECT_EQ(program.dialogs->shown[2].text.rfind("STORE into Device refuses the RED button "
                                                   "priority: \"7",
                                                   0),
              0u)
        << program.dialogs->shown[2].text;
}

// Right after loading the backup, Compare finds no difference. Then two green fields are changed,
// Bed silent and the room, and Compare counts 2 and frames both. The yellow fields and the
// unchanged serial stay unmarked.
TEST_F(HistoryTest, CompareMarksTheDifferingGreenFieldsAndSaysHowManyInABoxOfItsOwn) {
    keep("0214", "QV-2", BackupKind::Stored, 10);
    HistoryWindow& window = open();
    const std::string named = "the backup of " + shownBackupTime(*window.list()->chosen()) +
                              " (room 0214, serial number QV-2, stored)";
    program.dialogs->answers = {Answer::Yes};
    window.loadButton()->click();
    program.dialogs->shown.clear();

    window.compareButton()->click();
    ASSERT_EQ(program.dialogs->shown.size(), 1u);
    EXPECT_EQ(program.dialogs->shown[0].text, "The green area holds what " + named + " holds.");
    EXPECT_EQ(program.dialogs->shown[0].title, kCompareBackupTitle);

    const ControlId silent = green(Input::Bed, RowField::Silent);
    controls().setText(silent, "Y");
    controls().setText(ctl::TxtNewRoomNr, "<b>0215</b>");
    window.compareButton()->click();
    ASSERT_EQ(program.dialogs->shown.size(), 2u);
    EXPECT_EQ(program.dialogs->shown[1].text,
              "2 fields of the green area differ from " + named +
                  ".\nThey are marked in red; the tooltip of each mark shows both values.");
    auto marked = [&](const ControlId& id) {
        return DifferenceMarks::frameOn(controls().widget(id)) != nullptr;
    };
    EXPECT_TRUE(marked(ctl::TxtNewRoomNr));
    EXPECT_TRUE(marked(silent));
    EXPECT_FALSE(marked(ctl::TxtRoomNr));  // the yellow area holds no backup
    EXPECT_FALSE(marked(yellow(Input::Bed, RowField::Silent)));
    EXPECT_FALSE(marked(ctl::TxtNewSerialNr));
    // Non-breaking spaces are turned into plain ones before matching. The typed markup must show
    // escaped, so the tooltip shows <b> as text.
    const QString tip = controls().widget(ctl::TxtNewRoomNr)->toolTip().replace(QChar::Nbsp, ' ');
    EXPECT_TRUE(tip.contains(R"(Backup: "0214" / New: "&lt;b&gt;0215&lt;/b&gt;")"))
        << tip.toStdString();

    // A mark goes with its field's change, as Verify's do.
    controls().setText(ctl::TxtNewRoomNr, "0214");
    // Deferred deletions are run before checking again, so a frame dropped with deleteLater is
    // really gone when frameOn looks. The other changed field keeps its mark.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(marked(ctl::TxtNewRoomNr));
    EXPECT_TRUE(marked(silent));
}

// Shortening the kept file to 20 bytes after the window has listed it makes Compare fail to read
// it; the box says why and no frame is set.
TEST_F(HistoryTest, ABackupThatCannotBeReadMarksNothingAndSaysWhy) {
    const std::filesystem::path file = keep("0214", "QV-2", BackupKind::Read, 10);
    HistoryWindow& window = open();
    std::filesystem::resize_file(file, 20);
    window.compareButton()->click();
    ASSERT_EQ(program.dialogs->shown.size(), 1u);
    EXPECT_EQ(program.dialogs->shown[0].text,
              "The backup " + file.string() +
                  " could not be read: the file is no palette.\nNothing was marked.");
    EXPECT_EQ(DifferenceMarks::frameOn(controls().widget(ctl::TxtNewRoomNr)), nullptr);
}

// The URL opener is replaced by one that records each URL and returns opens. A true return must
// show no box, and a false one a box naming the folder. The folder is made if it is missing before
// it is opened.
TEST_F(HistoryTest, OpenFolderShowsTheHistoryFolderInTheFileManager) {
    HistoryWindow& window = open();
    std::vector<QUrl> opened;
    bool opens = true;
    window.setUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return opens;
    });
    window.folderButton()->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QString::fromStdString(historyFolder().string())));
    EXPECT_TRUE(std::filesystem::is_directory(historyFolder()));  // made when there was none
    EXPECT_TRUE(program.dialogs->shown.empty());

    opens = false;
    window.folderButton()->click();
    ASSERT_EQ(program.dialogs->shown.size(), 1u);
    EXPECT_EQ(program.dialogs->shown[0].text, "The history folder " + historyFolder().string() +
                                                  " could not be opened in the file manager.");
}

// The History button and the window's Load and Compare follow the port choice's enabled state,
// while Open folder does not. Enabling the port choice again turns them back on.
TEST_F(HistoryTest, HistoryWaitsWhileATransferWithTheUnitRuns) {
    keep("0214", "QV-2", BackupKind::Read, 10);
    HistoryWindow& window = open();
    auto* history = program.widget<QAbstractButton>(ctl_ui::CmdHistory);
    controls().setEnabled(ctl::CmdPortSelect, false);  // as READ and STORE do as they begin
    EXPECT_FALSE(history->isEnabled());
    EXPECT_FALSE(window.loadButton()->isEnabled());
    EXPECT_FALSE(window.compareButton()->isEnabled());
    EXPECT_TRUE(window.folderButton()->isEnabled());
    controls().setEnabled(ctl::CmdPortSelect, true);
    EXPECT_TRUE(history->isEnabled());
    EXPECT_TRUE(window.loadButton()->isEnabled());
}

// The main window must be shown and made active before keys reach it. Return on the focused
// History button opens the window with the list focused. Down moves from the newest row (0214) to
// 0101, and Return loads after the question, here answered No.
TEST_F(HistoryTest, TheWindowIsDrivenFromTheKeyboard) {
    keep("0101", "QV-1", BackupKind::Read, 30);
    keep("0214", "QV-2", BackupKind::Read, 10);
    QWidget& main = program.app->mainWindow();
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QWidget* history = controls().widget(ctl_ui::CmdHistory);
    history->setFocus();
    QTest::keyClick(history, Qt::Key_Return);

    HistoryWindow* window = program.app->history().window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    QApplication::setActiveWindow(window);  // the offscreen platform has no window manager
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::focusWidget(), window->list())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : "none");
    QTest::keyClick(window->list(), Qt::Key_Down);
    EXPECT_EQ(window->list()->chosen()->name.room, "0101");
    program.dialogs->answers = {Answer::No};
    QTest::keyClick(window->list(), Qt::Key_Return);  // Enter loads, after the question
    ASSERT_EQ(program.dialogs->shown.size(), 1u);
    EXPECT_EQ(program.dialogs->shown[0].text, kReadPaletteQuestion);

    // Alt+R reaches the filter as a mnemonic. Typing 0214 there leaves that one row, and it is
    // chosen.
    QTest::keyClick(window->list(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window->filter());
    QTest::keyClicks(window->filter(), "0214");
    EXPECT_EQ(window->list()->chosen()->name.room, "0214");
    QTest::keyClick(window->filter(), Qt::Key_Return);  // nothing happens in the filter
    EXPECT_EQ(program.dialogs->shown.size(), 1u);
    QTest::keyClick(window->filter(), Qt::Key_C, Qt::AltModifier);  // Compare, as an animated click
    // An animated click fires after a short delay, so the Compare box is waited for instead of
    // counted at once; Escape then closes the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.dialogs->shown.size() == 2u; }, 1000));
    EXPECT_EQ(program.dialogs->shown.back().title, kCompareBackupTitle);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace quarvo::ui
