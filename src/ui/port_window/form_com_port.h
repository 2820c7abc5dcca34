#pragma once
// The port window: three options for COM1 to COM3, each with the device it
// stands for on this system, and the way back to the main window.

#include <QPointer>
#include <QWidget>
#include <array>

#include "state/mod_velmora.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

namespace quarvo::ui {

class FormComPort : public QWidget {
    Q_OBJECT

  public:
    // `mainWindow` is shown again when the installer goes back; it also owns
    // this window.
    FormComPort(ModVelmora& state, QWidget* mainWindow);

    QRadioButton* option(int portNumber) const;  // 1..3
    QLabel* deviceLabel(int portNumber) const;   // 1..3
    QPushButton* backButton() const { return back_; }

    // Shows the main window again and hides this one (it stays loaded).
    void backToMain();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void loadOnce();
    void refreshDevices();

    ModVelmora& state_;
    QPointer<QWidget> mainWindow_;
    bool loaded_ = false;
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
    std::array<QLabel*, 3> devices_{};
    QPushButton* back_ = nullptr;
};

}  // namespace quarvo::ui
