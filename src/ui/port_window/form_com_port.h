#pragma once
// The port window: three options for COM1 to COM3, each with a drop-down
// that assigns it a device, the device it stands for now and whether that
// device can be used; and the way back to the main window. While the window
// is shown it follows adapters being plugged in and pulled out.

#include <QPointer>
#include <QWidget>
#include <array>

#include "core/link/port_device.h"
#include "core/state/mod_velmora.h"
#include "ui/port_window/device_choice.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quarvo::ui {

class ValueLabel;

class FormComPort : public QWidget {
    Q_OBJECT

  public:
    // `mainWindow` is shown again when the installer goes back; it also owns
    // this window.
    FormComPort(ModVelmora& state, QWidget* mainWindow);

    QRadioButton* option(int portNumber) const;        // 1..3
    QLabel* deviceLabel(int portNumber) const;         // 1..3
    QLabel* stateLabel(int portNumber) const;          // 1..3
    DeviceChoice* deviceChoice(int portNumber) const;  // 1..3
    QPushButton* backButton() const { return back_; }
    QCheckBox* lineTraceChoice() const { return lineTrace_; }  // "Keep a line trace"

    // Shows the main window again and hides this one (it stays loaded).
    void backToMain();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void loadOnce();
    // Lists the devices and maps the COM numbers again; the drop-downs and
    // the labels change when something changed or when `probe` asks for
    // every device's state afresh (opening a device is not done on every tick).
    void refreshDevices(bool probe);
    void assign(int portNumber, const QString& device);

    ModVelmora& state_;
    QPointer<QWidget> mainWindow_;
    bool loaded_ = false;
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
    std::array<ValueLabel*, 3> devices_{};
    std::array<ValueLabel*, 3> states_{};
    std::array<DeviceChoice*, 3> choices_{};
    QList<DeviceEntry> entries_;
    QList<PortDevice> mapped_;
    QTimer* refreshTimer_ = nullptr;
    QPushButton* back_ = nullptr;
    QCheckBox* lineTrace_ = nullptr;
};

}  // namespace quarvo::ui
