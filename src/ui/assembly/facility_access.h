#pragma once
// The main window's way into the Facility window: the Facility button opens
// it, made on first use. The button is usable exactly when COM Select is (no
// transfer with the unit runs), and ending the program during a series asks
// first. While the window is shown, the main window takes no input (see
// MainWindowShield) but its frame still asks to end the program.

#include <QObject>
#include <QPointer>
#include <functional>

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

    // The main window's frame closed: `end` runs at once when no series
    // runs; else the installer is asked, without holding up the unit in
    // hand, and on Yes the program ends once that unit is done.
    void askToEnd(std::function<void()> end);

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
