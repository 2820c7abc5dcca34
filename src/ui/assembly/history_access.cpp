/*
 * Opens the History window on demand and keeps the History button and the window's green-area
 * state in step with COM Select, where a disabled COM Select counts as a running transfer. The
 * event filter on COM Select passes each enabled change to the button and, once it exists, to the
 * window.
 */
#include "ui/assembly/history_access.h"

#include <QEvent>
#include <QWidget>

#include "ui/history_window/history_window.h"
#include "ui/main_window/window_controls.h"
#include "ui/platform/qt_controls.h"

namespace quarvo::ui {

HistoryAccess::HistoryAccess(QtControls& controls, Dialogs& dialogs, QWidget* mainWindow)
    : QObject(mainWindow),
      controls_(controls),
      dialogs_(dialogs),
      mainWindow_(mainWindow),
      comSelect_(controls.widget(ctl::CmdPortSelect)),
      historyButton_(controls.widget(ctl_ui::CmdHistory)) {
    if (comSelect_ != nullptr) comSelect_->installEventFilter(this);
    // Sets the button's starting state here, because the filter only reacts to later changes.
    if (historyButton_ != nullptr) historyButton_->setEnabled(!transferRuns());
}

HistoryWindow* HistoryAccess::window() const {
    return window_.data();
}

bool HistoryAccess::transferRuns() const {
    return comSelect_ != nullptr && !comSelect_->isEnabled();
}

void HistoryAccess::showHistory() {
    if (window_ == nullptr) {
        window_ = new HistoryWindow(controls_, dialogs_, mainWindow_);
        // A window made during a transfer starts with the green area marked busy.
        window_->setGreenAreaFree(!transferRuns());
    }
    window_->showHistory();
}

bool HistoryAccess::eventFilter(QObject* watched, QEvent* event) {
    if (watched == comSelect_ && event->type() == QEvent::EnabledChange) {
        const bool free = !transferRuns();
        if (historyButton_ != nullptr) historyButton_->setEnabled(free);
        if (window_ != nullptr) window_->setGreenAreaFree(free);
    }
    return false;
}

}  // namespace quarvo::ui
