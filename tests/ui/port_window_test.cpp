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
#include "port_window/com_select.h"
#include "port_window/form_com_port.h"
#include "silent_port.h"

namespace quarvo::ui {
namespace {

// HOME pointed at an empty temporary folder for the life of the object.
class TemporaryHome {
  public:
    TemporaryHome() {
        if (const char* home = std::getenv("HOME")) saved_ = home;
        ::setenv("HOME", folder_.path().toLocal8Bit().constData(), 1);
    }
    ~TemporaryHome() {
        if (saved_)
            ::setenv("HOME", saved_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    void link(int portNumber, const QString& target) {
        QDir(folder_.path()).mkpath(QStringLiteral(".quarvo"));
        const QString link = folder_.path() + QStringLiteral("/.quarvo/com%1").arg(portNumber);
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
    }

  private:
    QTemporaryDir folder_;
    std::optional<std::string> saved_;
};

struct PortSelection : ::testing::Test {
    PortSelection() {
        mainWindow.show();
        controls.at(ctl::CmdReadDevice).enabled = false;
        controls.at(ctl::CmdStoreNextValues).enabled = false;
        controls.at(ctl::CmdVerify).enabled = false;
    }
    FormComPort& window() { return comSelect.portWindow(); }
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
    port.open();
    comSelect.SelectPort();

    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(mainWindow.isVisible());
    EXPECT_TRUE(controls.enabled(ctl::CmdReadDevice));
    EXPECT_TRUE(controls.enabled(ctl::CmdStoreNextValues));
    EXPECT_FALSE(controls.enabled(ctl::CmdVerify));

    EXPECT_EQ(window().windowTitle(), QStringLiteral("Quarvo 5.34"));
    EXPECT_FALSE(window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window().backButton()->text(), QStringLiteral("Back to Main "));
    const QRect screen = window().screen()->geometry();
    EXPECT_LE(std::abs(window().frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(window().frameGeometry().center().y() - screen.center().y()), 1);
}

TEST_F(PortSelection, FirstShowingSelectsTheCurrentPortOnly) {
    for (int portNumber : {1, 2, 3, 0, 4}) {
        SCOPED_TRACE(portNumber);
        QWidget main;
        ModVelmora fresh;
        fresh.PortNumber = portNumber;
        ComSelect select(main, fresh, port, controls);
        select.SelectPort();
        const int expected = portNumber >= 1 && portNumber <= 3 ? portNumber : 0;
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(select.portWindow().option(n)->isChecked(), n == expected);
        EXPECT_EQ(fresh.PortNumber, portNumber);
    }
}

TEST_F(PortSelection, AChoiceLastsAcrossBackAndASecondComSelect) {
    comSelect.SelectPort();
    EXPECT_EQ(checkedOption(), 1);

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
    EXPECT_EQ(window().pos(), QPoint(10, 20));

    QTest::mouseClick(window().option(3), Qt::LeftButton);
    EXPECT_EQ(state.PortNumber, 3);
    EXPECT_EQ(checkedOption(), 3);
}

TEST_F(PortSelection, ClosingThroughTheFrameReturnsToTheMainWindow) {
    comSelect.SelectPort();
    ASSERT_FALSE(mainWindow.isVisible());
    window().close();
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_FALSE(window().isVisible());

    comSelect.SelectPort();  // and the window comes back as it was
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(checkedOption(), 1);
}

TEST_F(PortSelection, EachOptionNamesItsDeviceAsOfEachShowing) {
    TemporaryHome home;
    comSelect.SelectPort();
    EXPECT_EQ(window().deviceLabel(1)->text(), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(window().deviceLabel(2)->text(), QStringLiteral("/dev/ttyS1"));
    EXPECT_EQ(window().deviceLabel(3)->text(), QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(window().deviceLabel(2)->textFormat(), Qt::PlainText);

    window().backToMain();
    home.link(2, QStringLiteral("/dev/ttyUSB0"));
    comSelect.SelectPort();
    EXPECT_EQ(window().deviceLabel(1)->text(), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(window().deviceLabel(2)->text(),
              QStringLiteral("/dev/ttyUSB0  (link ~/.quarvo/com2)"));
    EXPECT_EQ(window().deviceLabel(3)->text(), QStringLiteral("/dev/ttyS2"));
}

}  // namespace
}  // namespace quarvo::ui
