/*
 * Opens the Facility window on demand and keeps the Facility button's enabled state in step with
 * COM Select through an event filter. showFacility builds the window once, installs a
 * MainWindowShield on the application and sends the window's handover report requests to
 * saveHandoverReport. askToEnd either ends at once or leaves the ending to the window's stop
 * question.
 */
#include "ui/assembly/facility_access.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "ui/assembly/main_window_shield.h"
#include "ui/facility_window/facility_window.h"
#include "ui/facility_window/handover_report_action.h"
#include "ui/main_window/window_controls.h"
#include "ui/platform/qt_controls.h"

namespace quarvo::ui {

FacilityAccess::FacilityAccess(QtControls& controls, Context& ctx, QWidget* mainWindow)
    : QObject(mainWindow),
      ctx_(ctx),
      mainWindow_(mainWindow),
      comSelect_(controls.widget(ctl::CmdPortSelect)),
      facilityButton_(controls.widget(ctl_ui::CmdFacility)) {
    // Without COM Select the filter is never installed, and the Facility button keeps the enabled
    // state it already had.
    if (comSelect_ != nullptr) comSelect_->installEventFilter(this);
}

FacilityWindow* FacilityAccess::window() const {
    return window_.data();
}

void FacilityAccess::showFacility() {
    if (window_ == nullptr) {
        window_ = new FacilityWindow(ctx_, mainWindow_);
        // The shield's parent is the window, so the application-wide filter lasts exactly as long
        // as the window does.
        qApp->installEventFilter(new MainWindowShield(mainWindow_, window_));
        QObject::connect(window_, &FacilityWindow::handoverReportRequested, window_,
                         [window = window_.data()](const QString& journal) {
                             saveHandoverReport(journal, window);
                         });
    }
    window_->showFacility();
}

void FacilityAccess::askToEnd(std::function<void()> end) {
    if (window_ == nullptr || !window_->seriesRuns()) {
        end();
        return;
    }
    window_->askToStop(QStringLiteral("A series is running. End the program after the unit in "
                                      "hand? The journal keeps every room done, so the next "
                                      "Start with Resume goes on from there."),
                       std::move(end));
}

bool FacilityAccess::eventFilter(QObject* watched, QEvent* event) {
    if (watched == comSelect_ && event->type() == QEvent::EnabledChange &&
        facilityButton_ != nullptr)
        facilityButton_->setEnabled(comSelect_->isEnabled());
    return false;
}

}  // namespace quarvo::ui
