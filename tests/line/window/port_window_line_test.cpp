// A COM number assigned to the simulated unit's terminal through the port
// window carries a READ, through the real serial port.

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "core/device/read_from_device.h"
#include "line/sim_fixture.h"
#include "ui/port_window/com_select.h"
#include "ui/port_window/form_com_port.h"

namespace quarvo::line {
namespace {

using Lines = std::vector<std::string>;

TEST_F(SimLineTest, ComTwoAssignedToTheUnitInThePortWindowCarriesARead) {
    startUnit({}, 3);  // linked as COM3, so the window offers its terminal
    const QString terminal = QString::fromStdString(unit().ptyPath());
    QWidget mainWindow;
    mainWindow.show();
    ui::ComSelect comSelect(mainWindow, state, port, controls);
    comSelect.SelectPort();
    ui::FormComPort& window = comSelect.portWindow();

    QComboBox* com2 = window.deviceChoice(2);
    const int entry = com2->findData(terminal);
    ASSERT_GE(entry, 1);
    while (com2->currentIndex() < entry) {  // as the arrow key picks it
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(com2, &down);
    }
    window.option(2)->click();
    window.backButton()->click();
    ASSERT_TRUE(mainWindow.isVisible());
    ASSERT_EQ(state.PortNumber, 2);

    // Only COM2 leads to the unit now.
    const std::filesystem::path links = std::filesystem::path(home()) / ".quarvo";
    ASSERT_EQ(std::filesystem::read_symlink(links / "com2").string(), unit().ptyPath());
    std::filesystem::remove(links / "com3");

    controls.setText(ctl::TxtPCSoftVersion, "VER_ORIR-3 \r\n \r\n       \r\n");
    ReadFromDevice(ctx);

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(unit().received(), (Lines{"RX ?", "RX ^", "RX ?", "RX >"}));
    EXPECT_EQ(controls.text(ctl::TxtDeviceSoftVersion), "VER_ORIR-3");
    EXPECT_FALSE(port.isOpen());
}

}  // namespace
}  // namespace quarvo::line
