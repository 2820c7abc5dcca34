// A whole series in the Facility window by keyboard alone, against simulated
// units on a pseudo-terminal, heard as a screen reader hears it: the paths
// typed, Start, Next and the report by their mnemonics, every box of a room
// answered with Return, units programmed elsewhere taken for the series. After every box the keys
// reach the Facility window again, and the prompt announces each step by its name.

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "files/palette/palette_operations.h"
#include "line/sim_fixture.h"
#include "line/window/facility_files.h"
#include "ui/assembly/facility_access.h"
#include "ui/assembly/quarvo_application.h"
#include "ui/facility_window/facility_window.h"
#include "ui/facility_window/room_table.h"

namespace quarvo::line {
namespace {

// What the accessibility bus carried for the prompt: each name it took.
std::vector<QString>& promptNames() {
    static std::vector<QString> heard;
    return heard;
}

void hear(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr || event->type() != QAccessible::NameChanged) return;
    if (iface->object() == nullptr ||
        iface->object()->objectName() != QStringLiteral("LabelFacilityPrompt"))
        return;
    promptNames().push_back(iface->text(QAccessible::Name));
}

// Switched on as a screen reader's presence switches it on.
void setAccessibilityActive(bool active) {
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

class FacilityKeyboardLineTest : public SimLineTest {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        // The installation log, which Return agrees to, is written where the
        // program runs: here, in the test's own folder.
        startedIn = std::filesystem::current_path();
        std::filesystem::current_path(home());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        promptNames().clear();
        QAccessible::installUpdateHandler(hear);
        setAccessibilityActive(true);
        if (!QAccessible::isActive()) GTEST_SKIP() << "no accessibility on this platform";
        // The program's own message boxes, answered here by key.
        app = std::make_unique<ui::QuarvoApplication>(ui::QuarvoPlatform{});
        const FacilityFiles files = showFacilityWithFiles(*app, home());
        ASSERT_FALSE(files.palette.empty());
        palette = files.palette;
        window = files.window;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        units.clear();
        app.reset();
        setAccessibilityActive(false);
        QAccessible::installUpdateHandler(nullptr);
        if (!startedIn.empty()) std::filesystem::current_path(startedIn);
        SimLineTest::TearDown();
    }

    // A key as the installer presses it: into whatever has the focus.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "no widget has the keyboard";
        QTest::keyClick(focus, key, modifiers);
    }
    static void type(const std::string& text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, QString::fromStdString(text));
    }
    bool keysReachTheFacilityWindow() const {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && focus->window() == window;
    }
    QString prompt() const { return window->prompt()->text(); }

    QTemporaryDir settings;
    std::filesystem::path startedIn;
    std::string palette;
    std::unique_ptr<ui::QuarvoApplication> app;
    ui::FacilityWindow* window = nullptr;
    std::vector<std::unique_ptr<UnitSimProcess>> units;
};

TEST_F(FacilityKeyboardLineTest, ThreeRoomsFromStartToReportWithKeysAlone) {
    press(Qt::Key_R, Qt::AltModifier);  // &Rooms:
    type(home() + "/rooms.csv");
    press(Qt::Key_P, Qt::AltModifier);  // &Palette file:
    type(palette);
    press(Qt::Key_Tab);
    ASSERT_TRUE(window->startButton()->isEnabled()) << window->plan()->toPlainText().toStdString();

    // The installer's hands: a box is answered with Return; the unit the
    // prompt asks for is plugged in and Next pressed; a unit done is pulled.
    int boxes = 0;
    int nextPressed = 0;
    bool answeredElsewhere = false;
    std::vector<std::string> keysLost;  // where the keys went instead of the window
    std::string plugged;
    const QMessageBox* boxWithoutKeys = nullptr;
    int waitedForKeys = 0;
    constexpr int kTicksForKeys = 40;  // two seconds of the hands' ticks
    QTimer hands;
    hands.setInterval(50);
    QObject::connect(&hands, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (box->objectName() == "BoxFacilityStoreAnyway") {
                // The units hold another facility: taken for the whole series,
                // the box ticked by its mnemonic before Yes by its own.
                if (!box->checkBox()->isChecked()) {
                    press(Qt::Key_E, Qt::AltModifier);
                } else if (!answeredElsewhere) {
                    answeredElsewhere = true;
                    press(Qt::Key_Y, Qt::AltModifier);
                }
                return;
            }
            // A box just shown takes the keyboard when the system activates
            // it, a moment later on a loaded machine: the hands wait for that,
            // and only a box that never takes the keys is a fault.
            const bool boxHasKeys = QApplication::focusWidget() != nullptr &&
                                    QApplication::focusWidget()->window() == box;
            if (!boxHasKeys) {
                waitedForKeys = box == boxWithoutKeys ? waitedForKeys + 1 : 1;
                boxWithoutKeys = box;
                if (waitedForKeys < kTicksForKeys) return;
                ADD_FAILURE() << "the box " << box->text().toStdString()
                              << " does not have the keyboard";
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            boxWithoutKeys = nullptr;
            ++boxes;
            press(Qt::Key_Return);
            return;
        }
        const QString now = prompt();
        if (now.startsWith("Connect the unit of room ")) {
            const std::string room = now.mid(25, 4).toStdString();
            if (plugged == room) return;
            if (!keysReachTheFacilityWindow())
                keysLost.push_back("room " + room + ": " +
                                   QApplication::focusWidget()->objectName().toStdString());
            units.push_back(std::make_unique<UnitSimProcess>(
                home(), 1, std::vector<std::string>{"--gap-ms", std::to_string(kUnitGapMs)}));
            plugged = room;
            press(Qt::Key_N, Qt::AltModifier);  // &Next unit is connected
            ++nextPressed;
        } else if (now.startsWith("Disconnect")) {
            units.clear();
        }
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&] {
        ADD_FAILURE() << "the series never ended; prompt: " << prompt().toStdString();
        window->stopButton()->click();
        units.clear();
    });
    hands.start();
    giveUp.start(90000);
    // A mnemonic clicks its button a moment later, as a mouse would.
    press(Qt::Key_S, Qt::AltModifier);  // &Start
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->lastEnd() != nullptr; }, 100000));
    hands.stop();

    EXPECT_TRUE(keysLost.empty()) << ::testing::PrintToString(keysLost);
    EXPECT_EQ(nextPressed, 3);
    EXPECT_TRUE(answeredElsewhere);
    EXPECT_GE(boxes, 6);  // the store question and "VERIFY SUCEEDED !" for each room at least
    for (int row = 0; row < 3; ++row) {
        const QTableWidgetItem* status = window->table()->item(row, 2);
        EXPECT_EQ(status ? status->text() : QString(), "verified") << row;
    }
    // The reader heard every step by the prompt's name.
    for (const char* step : {"Connect the unit of room 0101", "Connect the unit of room 0102",
                             "Connect the unit of room 0103"})
        EXPECT_NE(std::find(promptNames().begin(), promptNames().end(), QString(step)),
                  promptNames().end())
            << step << " not heard; heard " << promptNames().size() << " names";

    // The report by its mnemonic; the file dialog's suggested name taken with Return.
    // The last box has closed a moment ago: the window takes the keys back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return keysReachTheFacilityWindow(); }, 2000));
    press(Qt::Key_D, Qt::AltModifier);  // Save han&dover report…
    QFileDialog* dialog = nullptr;
    for (int i = 0; i < 100 && dialog == nullptr; ++i) {
        QTest::qWait(50);
        dialog = window->findChild<QFileDialog*>();
    }
    ASSERT_NE(dialog, nullptr);
    const QString chosen = dialog->selectedFiles().value(0);
    press(Qt::Key_Return);
    for (int i = 0; i < 100 && !std::filesystem::exists(chosen.toStdString()); ++i) {
        QTest::qWait(50);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            QTest::keyClick(box, Qt::Key_Return);
    }
    EXPECT_TRUE(std::filesystem::exists(chosen.toStdString())) << chosen.toStdString();
}

}  // namespace
}  // namespace quarvo::line
