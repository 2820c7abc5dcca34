#include "ui/assembly/facility_access.h"

#include <QEvent>
#include <QWidget>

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
    if (comSelect_ != nullptr) comSelect_->installEventFilter(this);
}

FacilityWindow* FacilityAccess::window() const {
    return window_.data();
}

void FacilityAccess::showFacility() {
    if (window_ == nullptr) {
        window_ = new FacilityWindow(ctx_, mainWindow_);
        QObject::connect(window_, &FacilityWindow::handoverReportRequested, window_,
                         [window = window_.data()](const QString& journal) {
                             saveHandoverReport(journal, window);
                         });
    }
    window_->showFacility();
}

bool FacilityAccess::agreeToEnd() {
    if (window_ == nullptr || !window_->seriesRuns()) return true;
    return ctx_.dialogs.ask(
               "A series is running: the unit in hand may be left unverified. End "
               "the program anyway? The journal keeps every room done, so the next "
               "Start with Resume goes on from there.",
               "Facility", Answer::No) == Answer::Yes;
}

bool FacilityAccess::eventFilter(QObject* watched, QEvent* event) {
    if (watched == comSelect_ && event->type() == QEvent::EnabledChange &&
        facilityButton_ != nullptr)
        facilityButton_->setEnabled(comSelect_->isEnabled());
    return false;
}

}  // namespace quarvo::ui
