#pragma once
// While the Facility window is shown, the main window shows the unit in hand
// but takes no input: nothing else may use the port or the green area
// meanwhile. A modal window would block it the same way but would also drop
// its frame's close button, so ending the program during a series could not
// ask; the shield lets that through. A click or key on the main window
// brings the Facility window forward instead.

#include <QObject>
#include <QPointer>

class QWidget;

namespace quarvo::ui {

class MainWindowShield : public QObject {
  public:
    // Lives as long as `guard` (its parent); installed on the application.
    MainWindowShield(QWidget* mainWindow, QWidget* guard);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> mainWindow_;
    QWidget* guard_;
};

}  // namespace quarvo::ui
