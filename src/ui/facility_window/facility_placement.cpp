/*
 * Places windows by frame rectangles, turning them into client sizes by the frame's extra size.
 * shareScreen splits the screen's available area between the main and Facility windows.
 * placeBelowMainWindow applies that split to both windows, and keepOnScreen moves and shrinks one
 * window so that it fits its screen.
 */
#include "ui/facility_window/facility_placement.h"

#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace quarvo::ui {

namespace {

// How long to wait after showNormal() before placing the main window again.
constexpr int kWindowManagerTurn = 150;  // ms

// A window manager's frame around a window not shown yet.
const QSize kFrameGuess(8, 32);

// The frame's size minus the client size. Before the window is shown, or while this gives no
// height, the guess stands in.
QSize frameExtra(const QWidget& window) {
    const QSize extra = window.frameGeometry().size() - window.geometry().size();
    return window.isVisible() && extra.height() > 0 ? extra : kFrameGuess;
}

// Activating the layout first brings minimumSizeHint up to date. The result is the larger of hint
// and minimumSize, plus the frame.
QSize leastFrame(QWidget& window) {
    if (window.layout() != nullptr) window.layout()->activate();  // parts just hidden or shown
    const QSize hint = window.layout() != nullptr ? window.minimumSizeHint() : QSize();
    return hint.expandedTo(window.minimumSize()) + frameExtra(window);
}

// Resizes the client area but moves by the frame's top-left, as QWidget::move places the frame.
void setFrameRect(QWidget& window, const QRect& frame) {
    window.resize(frame.size() - frameExtra(window));
    window.move(frame.topLeft());
}

}  // namespace

// For a 1920x1080 area and a Facility window whose least height is under 360, the Facility window
// gets 360 at the bottom and the main window the 720 above. If the main window needed 800, the
// result would be the default pair, so facility is null.
SharedScreen shareScreen(const QRect& screen, const QSize& mainLeast, const QSize& facilityLeast) {
    const int facilityHeight = std::max(facilityLeast.height(), screen.height() / 3);
    const int mainHeight = screen.height() - facilityHeight;
    if (mainHeight < mainLeast.height() || screen.width() < mainLeast.width() ||
        screen.width() < facilityLeast.width())
        return {};
    return {QRect(screen.left(), screen.top(), screen.width(), mainHeight),
            QRect(screen.left(), screen.top() + mainHeight, screen.width(), facilityHeight)};
}

// A main window that is not visible, or a screen too small, leaves both windows where they are.
// The main window's least frame is its minimumSize plus its current frame extra.
bool placeBelowMainWindow(QWidget& window, QWidget& mainWindow) {
    const QScreen* screen = mainWindow.screen();
    if (screen == nullptr || !mainWindow.isVisible()) return false;
    const SharedScreen shared =
        shareScreen(screen->availableGeometry(), mainWindow.minimumSize() + frameExtra(mainWindow),
                    leastFrame(window));
    if (shared.facility.isNull()) return false;
    if (mainWindow.isMaximized()) mainWindow.showNormal();
    setFrameRect(mainWindow, shared.main);
    // A window manager puts a window back where it stood before it was
    // maximised once it has handled showNormal(): placed again after that.
    QPointer<QWidget> main(&mainWindow);
    // QPointer makes the delayed call do nothing once the main window is gone, and the call also
    // skips a main window that has been maximised again meanwhile.
    QTimer::singleShot(kWindowManagerTurn, &mainWindow, [main, place = shared.main] {
        if (main != nullptr && !main->isMaximized()) setFrameRect(*main, place);
    });
    setFrameRect(window, shared.facility);
    return true;
}

// The frame starts at the window's position, at least as large as its least frame, and is capped
// at the available size. It is then clamped inside the area; the +1 is there because right() is
// left + width - 1. In a 1920-wide area, an 800-wide frame at left 1500 moves to 1120.
void keepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    QRect frame(window.pos(), leastFrame(window).expandedTo(window.size() + frameExtra(window)));
    frame.setSize(frame.size().boundedTo(available.size()));
    frame.moveLeft(
        std::clamp(frame.left(), available.left(), available.right() - frame.width() + 1));
    frame.moveTop(
        std::clamp(frame.top(), available.top(), available.bottom() - frame.height() + 1));
    setFrameRect(window, frame);
}

}  // namespace quarvo::ui
