#pragma once
// The main window: the yellow area (what was last read from the unit) on the
// left, the command buttons and activity indicators in the middle, the green
// area (the new values) on the right. Every control carries its name as its
// objectName; the program reaches them through QtControls. The whole layout
// is drawn at one zoom that fills the window, centred.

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

    // The design field's size in pixels at zoom 1.
    QSize designSize() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    double dpi_;
};

}  // namespace quarvo::ui
