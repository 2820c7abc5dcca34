#pragma once
// The main window: the yellow area (what was last read from the unit) on the
// left, the command buttons and activity indicators in the middle, the green
// area (the new values) on the right. Every control carries its name as its
// objectName; the program reaches them through QtControls.

#include <QWidget>
#include <functional>

namespace quarvo::ui {

class VelmoraMainForm : public QWidget {
    Q_OBJECT

  public:
    explicit VelmoraMainForm(QWidget* parent = nullptr);

    // Called when the window is closed through its frame, instead of closing
    // it; unset, the window just closes.
    std::function<void()> onFrameClose;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace quarvo::ui
