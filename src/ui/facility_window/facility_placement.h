#pragma once
// Where the Facility window stands while a series runs. The main window
// opens maximised; where the screen is tall enough, it gives up the lower
// part of the screen to the Facility window (its form scales down to fit),
// so that its yellow and green areas (the unit in hand) stay in sight. On
// a smaller screen nothing moves, and the room table shows what each unit
// held.

#include <QRect>
#include <QSize>

class QWidget;

namespace quarvo::ui {

struct SharedScreen {
    QRect main;      // frame rectangles
    QRect facility;  // null: the screen is too small to share
};

// `screen`: the screen's available area; `mainLeast`, `facilityLeast`: the
// smallest frames the two windows may have. The Facility window takes a
// third of the screen's height at the bottom (more when it needs it).
SharedScreen shareScreen(const QRect& screen, const QSize& mainLeast, const QSize& facilityLeast);

// Shares the screen between `mainWindow` and `window` as above; false when
// it is too small (nothing was moved).
bool placeBelowMainWindow(QWidget& window, QWidget& mainWindow);

// Keeps `window` whole on its screen (moved and, if need be, made smaller).
void keepOnScreen(QWidget& window);

}  // namespace quarvo::ui
