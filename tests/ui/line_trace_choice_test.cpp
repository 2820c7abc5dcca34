// "Keep a line trace" in the port window: off by default, remembered in the
// program's settings (here a temporary folder of their own).

#include "ui/port_window/line_trace_choice.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include "fake_controls.h"
#include "silent_port.h"
#include "ui/port_window/com_select.h"
#include "ui/port_window/form_com_port.h"

namespace quarvo::ui {
namespace {

struct LineTraceChoiceTest : ::testing::Test {
    LineTraceChoiceTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    }
    QTemporaryDir settingsFolder;
};

TEST_F(LineTraceChoiceTest, IsOffUntilTurnedOnAndThenRemembered) {
    QWidget mainWindow;
    ModVelmora state;
    test::SilentPort port;
    test::FakeControls controls;
    ComSelect comSelect{mainWindow, state, port, controls};
    QCheckBox* choice = comSelect.portWindow().findChild<QCheckBox*>("ChkKeepLineTrace");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->text(), "Keep a line trace");
    EXPECT_FALSE(choice->isChecked());
    EXPECT_FALSE(keepLineTraces());

    choice->click();
    EXPECT_TRUE(keepLineTraces());
    EXPECT_TRUE(LineTraceChoice(nullptr).isChecked());  // the next window starts with it on
    EXPECT_NE(choice->toolTip().indexOf("phone numbers"), -1);

    choice->click();
    EXPECT_FALSE(keepLineTraces());
}

}  // namespace
}  // namespace quarvo::ui
