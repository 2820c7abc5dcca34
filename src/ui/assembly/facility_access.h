#pragma once
// The main window's way into the Facility window: the Facility button opens
// it, made on first use. The button is usable exactly when COM Select is (no
// transfer with the unit runs), and ending the program during a series asks
// first.

#include <QObject>
#include <QPointer>

#include "core/context.h"

class QWidget;

namespace quarvo::ui {

class FacilityWindow;
class QtControls;

class FacilityAccess : public QObject {
  public:
    FacilityAccess(QtControls& controls, Context& ctx, QWidget* mainWindow);

    // The Facility button's click.
    void showFacility();

    // Before the program ends through the main window's frame: true when no
    // series runs, or the installer agreed to leave it.
    bool agreeToEnd();

    // The window, once it has been opened; nullptr before.
    FacilityWindow* window() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Context& ctx_;
    QWidget* mainWindow_;
    QPointer<QWidget> comSelect_;
    QPointer<QWidget> facilityButton_;
    QPointer<FacilityWindow> window_;
};

}  // namespace quarvo::ui
