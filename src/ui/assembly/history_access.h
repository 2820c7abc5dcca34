#pragma once
// The main window's way into its backups: the History button opens the
// History window, made on first use (the window's start-up pays nothing for
// it). Both wait while a transfer with the unit runs: the History button is
// usable exactly when COM Select is, which the device operations disable
// and enable with the other operation buttons.

#include <QObject>
#include <QPointer>

#include "core/platform/dialogs.h"

class QWidget;

namespace quarvo::ui {

class HistoryWindow;
class QtControls;

class HistoryAccess : public QObject {
  public:
    HistoryAccess(QtControls& controls, Dialogs& dialogs, QWidget* mainWindow);

    // The History button's click.
    void showHistory();

    // The window, once it has been opened; nullptr before.
    HistoryWindow* window() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool transferRuns() const;

    QtControls& controls_;
    Dialogs& dialogs_;
    QWidget* mainWindow_;
    QPointer<QWidget> comSelect_;
    QPointer<QWidget> historyButton_;
    QPointer<HistoryWindow> window_;
};

}  // namespace quarvo::ui
