// COM Select and the port window, offscreen.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <string>

#include "fake_controls.h"
#include "port_test_helpers.h"
#include "silent_port.h"
#include "ui/port_window/com_select.h"
#include "ui/port_window/form_com_port.h"

namespace quarvo::ui {
namespace {

using test::Pty;
using test::TemporaryHome;

// Fixture around one ComSelect built from a shown main window, a SilentPort and fake controls.
// comSelect is declared last because it is built from the members before it.
struct PortSelection : ::testing::Test {
    PortSelection() {
        mainWindow.show();
        // The three commands start disabled, so the test can see which ones SelectPort turns on.
        controls.at(ctl::CmdReadDevice).enabled = false;
        controls.at(ctl::CmdStoreNextValues).enabled = false;
        controls.at(ctl::CmdVerify).enabled = false;
    }
    FormComPort& window() { return comSelect.portWindow(); }
    // Returns the number of the checked option among 1..3, or 0 when none is checked.
    int checkedOption() {
        for (int n = 1; n <= 3; ++n)
            if (window().option(n)->isChecked()) return n;
        return 0;
    }

    QWidget mainWindow;
    ModVelmora state;
    test::SilentPort port;
    test::FakeControls controls;
    ComSelect comSelect{mainWindow, state, port, controls};
};

TEST_F(PortSelection, ComSelectClosesThePortSwapsWindowsAndEnablesReadAndStore) {
    // Opened first, so the test can see SelectPort close it.
    port.open();
    comSelect.SelectPort();

    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_TRUE(controls.enabled(ctl::CmdReadDevice));
    EXPECT_TRUE(controls.enabled(ctl::CmdStoreNextValues));
    // Verify stays disabled while Read and Store are enabled.
    EXPECT_FALSE(controls.enabled(ctl::CmdVerify));

    EXPECT_EQ(window().windowTitle(), QStringLiteral("Quarvo 5.34"));
    EXPECT_FALSE(window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window().backButton()->text(), QStringLiteral("Back to Main "));
    const QRect screen = window().screen()->geometry();
    // A one-pixel margin allows for rounding when an odd difference in size is halved.
    EXPECT_LE(std::abs(window().frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window().frameGeometry().center().y() - screen.center().y()), 1);
}

TEST_F(PortSelection, FirstShowingSelectsTheCurrentPortOnly) {
    // 0 and 4 lie outside 1..3, so no option should be checked for them.
    for (int portNumber : {1, 2, 3, 0, 4}) {
        SCOPED_TRACE(portNumber);
        QWidget main;
        ModVelmora fresh;
        fresh.PortNumber = portNumber;
        // Each pass has its own ComSelect and state, so every SelectPort here is a first showing.
        ComSelect select(main, fresh, port, controls);
        select.SelectPort();
        const int expected = portNumber >= 1 && portNumber <= 3 ? portNumber : 0;
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(select.portWindow().option(n)->isChecked(), n == expected);
        // Showing the window reads PortNumber but never rewrites it, even when it is out of range.
        EXPECT_EQ(fresh.PortNumber, portNumber);
    }
}

TEST_F(PortSelection, AChoiceLastsAcrossBackAndASecondComSelect) {
    comSelect.SelectPort();
    EXPECT_EQ(checkedOption(), 1);

    // The click alone sets PortNumber, and the port stays closed.
    QTest::mouseClick(window().option(2), Qt::LeftButton);
    EXPECT_EQ(state.PortNumber, 2);
    EXPECT_FALSE(port.isOpen());

    QTest::mouseClick(window().backButton(), Qt::LeftButton);
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(window().isVisible());

    state.PortNumber = 3;  // not looked at again: the window is already loaded
    window().move(10, 20);
    comSelect.SelectPort();
    EXPECT_EQ(checkedOption(), 2);
    // The window keeps its position across hiding and showing again.
    EXPECT_EQ(window().pos(), QPoint(10, 20));

    QTest::mouseClick(window().option(3), Qt::LeftButton);
    EXPECT_EQ(state.PortNumber, 3);
    EXPECT_EQ(checkedOption(), 3);
}

TEST_F(PortSelection, ClosingThroughTheFrameReturnsToTheMainWindow) {
    comSelect.SelectPort();
    ASSERT_FALSE(mainWindow.isVisible());
    // Closing through the frame has the same effect as the Back button.
    window().close();
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(window().isVisible());

    comSelect.SelectPort();  // and the window comes back as it was
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(checkedOption(), 1);
}

TEST_F(PortSelection, EachOptionNamesItsDeviceAndItsStateAsOfEachShowing) {
    TemporaryHome home;
    Pty pty;
    ASSERT_FALSE(pty.path().isEmpty());
    // The link for COM3 leads to a path that does not exist.
    ASSERT_TRUE(home.link(3, QStringLiteral("/dev/nonexistent-adapter")));
    comSelect.SelectPort();
    // The label shows the link's target first, then the link it was read from.
    EXPECT_EQ(window().deviceLabel(3)->text(),
              QStringLiteral("/dev/nonexistent-adapter\n(link ~/.quarvo/com3)"));
    EXPECT_EQ(window().stateLabel(3)->text(),
              QStringLiteral("missing\n(No such file or directory)"));
    // Plain text, so a device path is never read as markup.
    EXPECT_EQ(window().deviceLabel(3)->textFormat(), Qt::PlainText);
    EXPECT_EQ(window().stateLabel(3)->textFormat(), Qt::PlainText);

    // Going back and showing again probes anew, which is how the new COM2 link is picked up.
    window().backToMain();
    ASSERT_TRUE(home.link(2, pty.path()));
    comSelect.SelectPort();
    EXPECT_EQ(window().deviceLabel(2)->text(),
              pty.path() + QStringLiteral("\n(link ~/.quarvo/com2)"));
    EXPECT_EQ(window().stateLabel(2)->text(), QStringLiteral("present"));
    // Both linked devices are offered beside every option, the dangling one too.
    for (int n = 1; n <= 3; ++n) {
        // Index 0 holds the default entry, so a linked device appears at index 1 or above.
        EXPECT_GE(window().deviceChoice(n)->findData(pty.path()), 1) << n;
        EXPECT_GE(window().deviceChoice(n)->findData(QStringLiteral("/dev/nonexistent-adapter")), 1)
            << n;
    }
    // An option preselects the device its own link leads to; COM1 has no link, so it keeps the
    // default.
    EXPECT_EQ(window().deviceChoice(2)->currentData().toString(), pty.path());
    EXPECT_EQ(window().deviceChoice(1)->currentIndex(), 0);  // the default
}

TEST_F(PortSelection, ALinkMadeWhileTheWindowIsOpenShowsWithoutReopeningIt) {
    TemporaryHome home;
    Pty pty;
    comSelect.SelectPort();
    ASSERT_TRUE(home.link(1, pty.path()));
    // The label updates without the window being shown again; the event loop is polled for up to
    // five seconds until it does.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window().deviceLabel(1)->text().startsWith(pty.path()); }, 5000));
    EXPECT_EQ(window().stateLabel(1)->text(), QStringLiteral("present"));
}

}  // namespace
}  // namespace quarvo::ui
