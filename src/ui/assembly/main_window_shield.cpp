/*
 * Application-wide event filter that swallows user input aimed at any widget of the main window
 * while the guard window is visible. Other events always pass.
 */
#include "ui/assembly/main_window_shield.h"

#include <QEvent>
#include <QWidget>

namespace quarvo::ui {

namespace {

// What a user does to a window; everything else (painting, the frame's
// close, a tooltip) reaches it as usual.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

MainWindowShield::MainWindowShield(QWidget* mainWindow, QWidget* guard)
    : QObject(guard), mainWindow_(mainWindow), guard_(guard) {}

bool MainWindowShield::eventFilter(QObject* watched, QEvent* event) {
    // Cheap checks come first: non-input events, non-widgets, a destroyed main window or a hidden
    // guard all pass untouched.
    if (!isInput(event->type()) || !watched->isWidgetType() || mainWindow_ == nullptr ||
        !guard_->isVisible())
        return false;
    // window() climbs to the top-level widget, so every child control of the main window is
    // caught, while other top-level windows are not.
    if (static_cast<QWidget*>(watched)->window() != mainWindow_) return false;
    // Only presses bring the guard forward, so releases, wheel turns and key repeats do not keep
    // re-raising it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        guard_->raise();
        guard_->activateWindow();
    }
    return true;
}

}  // namespace quarvo::ui
