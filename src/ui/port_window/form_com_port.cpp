#include "ui/port_window/form_com_port.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "qt_platform/port_assignment.h"
#include "qt_platform/port_probe.h"
#include "qt_platform/serial_devices.h"
#include "ui/accessibility/accessible_widgets.h"
#include "ui/port_window/line_trace_choice.h"
#include "ui/port_window/port_texts.h"
#include "ui/text/window_title.h"
#include "ui/widgets/text_box.h"
#include "ui/widgets/value_label.h"

namespace quarvo::ui {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWidthTwips = 11805;
constexpr int kHeightTwips = 5730;
constexpr int kFrameWidth = 5;
constexpr int kFrameInset = 8;
constexpr int kRefreshMs = 1500;  // adapters come and go while the window is open

const QColor kWindowColour(0xC0, 0xC0, 0xC0);
const QColor kHeadingColour(0xC0, 0xFF, 0xFF);
const QColor kBackColour(0xFF, 0xC0, 0xC0);
const QColor kFrameColour(0x00, 0x00, 0xFF);

void setBackground(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, role, colour);
    palette.setColor(QPalette::Disabled, role, colour);
    widget->setPalette(palette);
}

TextBox* makeHeading(QWidget* parent) {
    auto* heading = new TextBox(parent);
    heading->setObjectName(QStringLiteral("Text1"));
    heading->setBoxAlignment(Qt::AlignHCenter);
    heading->setBoxText(QStringLiteral(" COM  PORT  SELECT  \n"));
    QFont font = heading->font();
    font.setPointSizeF(9.75);
    font.setBold(true);
    heading->setFont(font);
    setBackground(heading, QPalette::Base, kHeadingColour);
    // Disabled, as a heading, but readable.
    QPalette palette = heading->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    heading->setPalette(palette);
    heading->setEnabled(false);
    heading->setFixedSize(300, 44);
    return heading;
}

// Device names and states come from the system: shown as plain text. Their
// lines are short, so they are not wrapped (a wrapped label in a grid gets
// the height of one line).
ValueLabel* makeInfoLabel(const QString& name, QWidget* parent) {
    auto* label = new ValueLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

FormComPort::FormComPort(ModVelmora& state, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      state_(state),
      mainWindow_(mainWindow) {
    installAccessibleWidgets();  // before the named lists and labels are made
    setObjectName(QStringLiteral("FormComPort"));
    setWindowTitle(kWindowTitle);
    setFixedSize(kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);
    setAutoFillBackground(true);
    setBackground(this, QPalette::Window, kWindowColour);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    layout->addWidget(makeHeading(this), 0, Qt::AlignHCenter);
    layout->addStretch();

    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    auto* options = new QGridLayout;
    options->setHorizontalSpacing(30);
    for (int n = 1; n <= 3; ++n) {
        auto* option = new QRadioButton(QStringLiteral("COM%1").arg(n), this);
        option->setObjectName(QStringLiteral("Option%1").arg(n));
        group_->addButton(option, n);
        options_[n - 1] = option;

        choices_[n - 1] = new DeviceChoice(n, this);
        connect(choices_[n - 1], &DeviceChoice::chosen, this, &FormComPort::assign);
        devices_[n - 1] = makeInfoLabel(QStringLiteral("LabelComDevice%1").arg(n), this);
        states_[n - 1] = makeInfoLabel(QStringLiteral("LabelComState%1").arg(n), this);
        // Each column's controls say which COM number they belong to.
        const QString com = QStringLiteral("COM%1 ").arg(n);
        choices_[n - 1]->setAccessibleName(com + QStringLiteral("device"));
        devices_[n - 1]->setAccessibleName(com + QStringLiteral("stands for"));
        states_[n - 1]->setAccessibleName(com + QStringLiteral("state"));

        options->addWidget(option, 0, n - 1, Qt::AlignHCenter);
        options->addWidget(choices_[n - 1], 1, n - 1);
        options->addWidget(devices_[n - 1], 2, n - 1, Qt::AlignHCenter | Qt::AlignTop);
        options->addWidget(states_[n - 1], 3, n - 1, Qt::AlignHCenter | Qt::AlignTop);
    }
    options->setRowMinimumHeight(3, 6 * fontMetrics().lineSpacing());
    layout->addLayout(options);
    layout->addStretch();
    lineTrace_ = new LineTraceChoice(this);
    layout->addWidget(lineTrace_, 0, Qt::AlignHCenter);

    back_ = new QPushButton(QStringLiteral("Back to Main "), this);
    back_->setObjectName(QStringLiteral("CmdComCortBack"));
    back_->setMinimumWidth(120);
    setBackground(back_, QPalette::Button, kBackColour);
    layout->addWidget(back_, 0, Qt::AlignHCenter);

    // Choosing an option sets the port number and nothing else; the port is
    // opened with it by the next operation.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) state_.PortNumber = id;
    });
    connect(back_, &QPushButton::clicked, this, &FormComPort::backToMain);

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setInterval(kRefreshMs);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { refreshDevices(false); });
}

QRadioButton* FormComPort::option(int portNumber) const {
    return options_.at(portNumber - 1);
}
QLabel* FormComPort::deviceLabel(int portNumber) const {
    return devices_.at(portNumber - 1);
}
QLabel* FormComPort::stateLabel(int portNumber) const {
    return states_.at(portNumber - 1);
}
DeviceChoice* FormComPort::deviceChoice(int portNumber) const {
    return choices_.at(portNumber - 1);
}

void FormComPort::backToMain() {
    if (mainWindow_) mainWindow_->show();
    hide();
}

void FormComPort::showEvent(QShowEvent* event) {
    loadOnce();
    refreshDevices(true);  // a link or an adapter may have come or gone since
    refreshTimer_->start();
    QWidget::showEvent(event);
}

void FormComPort::hideEvent(QHideEvent* event) {
    refreshTimer_->stop();
    QWidget::hideEvent(event);
}

// The first showing places the window in the middle of the screen and
// selects the current port; later showings keep the last choice.
void FormComPort::loadOnce() {
    if (loaded_) return;
    loaded_ = true;
    const QScreen* screen = mainWindow_ ? mainWindow_->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - frameGeometry().width()) / 2,
             area.top() + (area.height() - frameGeometry().height()) / 2);
    }
    const int port = state_.PortNumber;
    if (port >= 1 && port <= 3) options_[port - 1]->setChecked(true);
}

void FormComPort::refreshDevices(bool probe) {
    // An open list is left as it is until the installer has chosen.
    for (const DeviceChoice* choice : choices_)
        if (choice->view()->isVisible()) return;

    QList<PortDevice> mapped;
    for (int n = 1; n <= 3; ++n) mapped.append(portDevice(n));
    const QList<DeviceEntry> entries = deviceEntries(qt_platform::presentSerialDevices(), mapped);
    const auto same = [](const PortDevice& a, const PortDevice& b) {
        return a.device == b.device && a.source == b.source;
    };
    const bool changed = entries != entries_ || mapped.size() != mapped_.size() ||
                         !std::equal(mapped.begin(), mapped.end(), mapped_.begin(), same);
    if (!changed && !probe) return;
    entries_ = entries;
    mapped_ = mapped;

    for (int n = 1; n <= 3; ++n) {
        const PortDevice& device = mapped[n - 1];
        choices_[n - 1]->offer(entries, device);
        devices_[n - 1]->setValue(portDeviceText(n, device));
        states_[n - 1]->setValue(portStateText(qt_platform::probePort(device.device)));
    }
}

// A choice in a drop-down assigns the device and nothing else: PortNumber
// stays with the options.
void FormComPort::assign(int portNumber, const QString& device) {
    const QString error = qt_platform::assignPortDevice(portNumber, device);
    refreshDevices(true);
    if (!error.isEmpty())
        states_[portNumber - 1]->setValue(QStringLiteral("not assigned: ") + error);
}

// Closing through the frame goes back to the main window, so the program is
// never left running without a visible window.
void FormComPort::closeEvent(QCloseEvent* event) {
    if (mainWindow_) mainWindow_->show();
    event->accept();
}

void FormComPort::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    QPen pen(kFrameColour);
    pen.setWidth(kFrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const int half = kFrameWidth / 2;
    painter.drawRect(rect().adjusted(kFrameInset + half, kFrameInset + half,
                                     -(kFrameInset + half + 1), -(kFrameInset + half + 1)));
}

}  // namespace quarvo::ui
