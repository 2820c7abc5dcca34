// Assigning devices to COM numbers through the port window of the assembled
// program, with a private home folder; the road from COM Select
// to the port a READ opens; COM Select's tooltip; and the link writing itself.

#include "qt_platform/port_assignment.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <vector>

#include "fake_clock.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "port_test_helpers.h"
#include "qt_platform/serial_devices.h"
#include "silent_port.h"
#include "ui/assembly/quarvo_application.h"
#include "ui/main_window/velmora_main_form.h"
#include "ui/port_window/form_com_port.h"

namespace quarvo::ui {
namespace {

using qt_platform::assignPortDevice;
using qt_platform::clearPortAssignment;
using qt_platform::stableNameOf;
using test::Pty;
using test::TemporaryHome;

// A silent port that remembers the number of every opening.
class NumberedPort : public test::SilentPort {
  public:
    // Keeps the number that was last set, so that each opening records the COM number the program
    // asked for.
    void setPortNumber(int portNumber) override { number_ = portNumber; }
    void open() override {
        opened.push_back(number_);
        SilentPort::open();
    }
    std::vector<int> opened;

  private:
    // Stays 0 until the program sets a number.
    int number_ = 0;
};

// The assembled program with a fake port, pump, clock and message boxes.
struct AssembledProgram : ::testing::Test {
    // The raw pointers are taken before each unique_ptr is moved into the platform, because a
    // moved-from pointer is empty. The pump is built on the same clock that the platform then
    // owns.
    AssembledProgram() {
        auto ownedClock = std::make_unique<test::FakeClock>();
        auto ownedPump = std::make_unique<test::FakePump>(*ownedClock);
        ownedPump->timePerTurn = std::chrono::microseconds(50);
        auto ownedPort = std::make_unique<NumberedPort>();
        port = ownedPort.get();
        auto ownedDialogs = std::make_unique<test::FakeDialogs>();
        dialogs = ownedDialogs.get();
        QuarvoPlatform platform;
        platform.port = std::move(ownedPort);
        platform.pump = std::move(ownedPump);
        platform.clock = std::move(ownedClock);
        platform.dialogs = std::move(ownedDialogs);
        // Ending the program does nothing, so Exit cannot end the test process.
        platform.endProgram = [] {};
        app = std::make_unique<QuarvoApplication>(std::move(platform));
        // The window is shown, so the visibility checks below start from a visible main window.
        app->show();
    }

    QAbstractButton* button(const ControlId& id) {
        return qobject_cast<QAbstractButton*>(app->controls().widget(id));
    }
    // This stays null until COM Select has made the port window.
    FormComPort* portWindow() { return app->mainWindow().findChild<FormComPort*>(); }

    // Picks the entry that assigns `device` in COMn's drop-down, as the
    // keyboard does.
    void choose(int portNumber, const QString& device) {
        QComboBox* choice = portWindow()->deviceChoice(portNumber);
        // The default entry's data is an empty QString, so choose(n, QString()) picks it.
        const int wanted = choice->findData(device);
        ASSERT_GE(wanted, 0) << device.toStdString();
        choice->setFocus();
        // Steps with arrow keys toward the wanted entry, so the change reaches the drop-down as a
        // user's would, not as a program-set index.
        const Qt::Key step = wanted > choice->currentIndex() ? Qt::Key_Down : Qt::Key_Up;
        while (choice->currentIndex() != wanted) QTest::keyClick(choice, step);
    }

    // Declared before app, so HOME is already redirected when the program is made, and it is
    // restored only after app is destroyed.
    TemporaryHome home;  // before the program: its windows look at HOME
    NumberedPort* port = nullptr;
    test::FakeDialogs* dialogs = nullptr;
    std::unique_ptr<QuarvoApplication> app;
};

TEST_F(AssembledProgram, ComSelectComThreeBackAndReadOpensPortThree) {
    button(ctl::CmdPortSelect)->click();
    ASSERT_NE(portWindow(), nullptr);
    // COM Select hides the main window while the port window is open.
    ASSERT_TRUE(portWindow()->isVisible());
    EXPECT_FALSE(app->mainWindow().isVisible());
    EXPECT_TRUE(portWindow()->option(1)->isChecked());

    QTest::mouseClick(portWindow()->option(3), Qt::LeftButton);
    QTest::mouseClick(portWindow()->backButton(), Qt::LeftButton);
    EXPECT_TRUE(app->mainWindow().isVisible());
    EXPECT_EQ(app->state().PortNumber, 3);

    // The silent port never answers, so the read times out and shows a message; what matters is
    // the number recorded when the port was opened.
    button(ctl::CmdReadDevice)->click();  // the silent port times out
    ASSERT_FALSE(port->opened.empty());
    EXPECT_EQ(port->opened.front(), 3);
    EXPECT_FALSE(dialogs->shown.empty());
}

TEST_F(AssembledProgram, ADeviceChosenInTheDropDownIsLinkedAndTheOptionsStillSetThePort) {
    Pty simulator;
    // A device already linked to some COM number is offered in the drop-downs.
    ASSERT_TRUE(home.link(3, simulator.path()));  // so it is offered
    button(ctl::CmdPortSelect)->click();

    choose(2, simulator.path());
    EXPECT_EQ(home.readLink(2), simulator.path().toStdString());
    EXPECT_EQ(portWindow()->deviceLabel(2)->text(),
              simulator.path() + QStringLiteral("\n(link ~/.quarvo/com2)"));
    EXPECT_EQ(portWindow()->stateLabel(2)->text(), QStringLiteral("present"));
    // Assigning a device changes only the link. The chosen port is still set by the option buttons
    // alone.
    EXPECT_EQ(app->state().PortNumber, 1);  // a drop-down assigns; it does not choose

    QTest::mouseClick(portWindow()->option(2), Qt::LeftButton);
    EXPECT_EQ(app->state().PortNumber, 2);

    // Going back to the default entry removes the com2 link.
    choose(2, QString());  // back to the default
    EXPECT_EQ(home.readLink(2), "");
    EXPECT_FALSE(portWindow()->deviceLabel(2)->text().contains(QStringLiteral("link")));
}

TEST_F(AssembledProgram, ComSelectsToolTipNamesTheCurrentDeviceAsPlainText) {
    QWidget* comSelect = button(ctl::CmdPortSelect);
    const auto toolTip = [&] {
        // The tooltip is built on hover, so a ToolTip help event is sent before it is read.
        QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), comSelect->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(comSelect, &hover);
        return comSelect->toolTip();
    };
    // Markup in a device path must be escaped in the rich-text tooltip.
    ASSERT_TRUE(home.link(1, QStringLiteral("/dev/<b>odd</b>")));
    EXPECT_EQ(toolTip(),
              QStringLiteral("<p style='white-space:pre'>COM1 = /dev/&lt;b&gt;odd&lt;/b&gt;"
                             "\n(link ~/.quarvo/com1)</p>"));
    // The tooltip follows the current port number at the next hover.
    app->state().PortNumber = 2;
    EXPECT_TRUE(toolTip().contains(QStringLiteral("COM2 = /dev/")));
}

TEST(PortAssignment, ReplacesALinkLeavesOtherFilesAloneAndNeedsAHome) {
    TemporaryHome home;
    // An empty QString means success; any other text is a message.
    EXPECT_EQ(assignPortDevice(1, QStringLiteral("/dev/ttyUSB0")), QString());
    EXPECT_EQ(home.readLink(1), "/dev/ttyUSB0");
    EXPECT_EQ(assignPortDevice(1, QStringLiteral("/dev/serial/by-id/usb-X")), QString());
    EXPECT_EQ(home.readLink(1), "/dev/serial/by-id/usb-X");
    // Replacing a link leaves only com1 in the folder, with no temporary entry left behind.
    EXPECT_EQ(QDir(home.path() + "/.quarvo")
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"com1"});  // no temporary link left behind

    EXPECT_EQ(clearPortAssignment(1), QString());
    EXPECT_EQ(home.readLink(1), "");
    EXPECT_EQ(clearPortAssignment(1), QString());  // nothing to clear

    // A regular file named com2 is refused by both assigning and clearing, and is kept.
    QFile file(home.linkPath(2));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_NE(assignPortDevice(2, QStringLiteral("/dev/ttyUSB0")), QString());
    EXPECT_NE(clearPortAssignment(2), QString());
    EXPECT_TRUE(QFileInfo(home.linkPath(2)).isFile());

    ::unsetenv("HOME");
    EXPECT_NE(assignPortDevice(3, QStringLiteral("/dev/ttyUSB0")), QString());
}

// stableNameOf searches the given by-id folder for a link that resolves to the device. A dangling
// link is passed over, and a device without an entry gives an empty string.
TEST(SerialDevices, TheStableNameIsTheByIdEntryLeadingToTheDevice) {
    TemporaryHome folder;
    const QString device = folder.path() + QStringLiteral("/ttyUSB0");
    QFile(device).open(QIODevice::WriteOnly);
    QDir(folder.path()).mkpath(QStringLiteral("by-id"));
    const QString byId =
        folder.path() + QStringLiteral("/by-id/usb-FTDI_FT232R_A10K1ABC-if00-port0");
    // The relative target is resolved from the by-id folder, so it leads to the ttyUSB0 file one
    // level up.
    ASSERT_TRUE(QFile::link(QStringLiteral("../ttyUSB0"), byId));
    ASSERT_TRUE(QFile::link(QStringLiteral("../nothing"),
                            folder.path() + QStringLiteral("/by-id/usb-gone")));

    EXPECT_EQ(stableNameOf(device, folder.path() + QStringLiteral("/by-id")), byId);
    EXPECT_EQ(stableNameOf(folder.path() + QStringLiteral("/ttyUSB1"),
                           folder.path() + QStringLiteral("/by-id")),
              QString());
}

}  // namespace
}  // namespace quarvo::ui
