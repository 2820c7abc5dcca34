// Every button -> operation connection of the main window, in one place.

#include "ui/assembly/operation_wiring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

#include "core/device/installation_log_offer.h"
#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/device/verify.h"
#include "core/editing/button_cycles.h"
#include "core/editing/clear_areas.h"
#include "files/history/window_backup.h"
#include "files/install_log/green_area_log.h"
#include "files/palette/palette_operations.h"
#include "ui/assembly/line_tracing.h"
#include "ui/main_window/window_controls.h"
#include "ui/platform/qt_controls.h"
#include "ui/port_window/com_select.h"

namespace quarvo::ui {

namespace {

// A device operation disables its own button while it runs, and Qt then
// hands the keyboard focus to the next button in the chain (after READ that
// is Cancel Green Area, whose question a second Enter would answer). When
// the focus was on the operation's button and only moved along the buttons,
// it goes back there, so Enter repeats what the installer chose; focus the
// installer moved to a field during the transfer stays there.
std::function<void()> keepingFocus(QAbstractButton* operationButton, std::function<void()> action) {
    QPointer<QAbstractButton> button = operationButton;  // EXIT may take the window down
    return [button, action = std::move(action)] {
        const bool hadFocus = button != nullptr && QApplication::focusWidget() == button;
        action();
        QWidget* now = QApplication::focusWidget();
        if (hadFocus && button != nullptr && now != button && button->isEnabled() &&
            (now == nullptr || qobject_cast<QAbstractButton*>(now) != nullptr))
            button->setFocus(Qt::OtherFocusReason);
    };
}

enum class Focus { Stays, ComesBack };

void onClick(QtControls& controls, const ControlId& id, std::function<void()> action,
             Focus focus = Focus::Stays) {
    auto* button = qobject_cast<QAbstractButton*>(controls.widget(id));
    if (button == nullptr) return;
    if (focus == Focus::ComesBack) action = keepingFocus(button, std::move(action));
    QObject::connect(button, &QAbstractButton::clicked, button, std::move(action));
}

}  // namespace

void wireOperations(QtControls& controls, Context& ctx, const OperationHandlers& handlers) {
    Context* c = &ctx;
    auto traced = std::make_shared<LineTracing>(ctx);  // lives as long as the buttons' lambdas
    const std::vector<std::pair<ControlId, std::function<void()>>> operations{
        {ctl::CmdReadDevice,
         [c, traced] {
             backUpAfterRead(*c, traced->run("READ", [c] { return ReadFromDevice(*c); }));
         }},
        {ctl::CmdStoreNextValues,
         [c, traced] {
             backUpAfterStore(*c, traced->run("STORE", [c] {
                 return storeIntoDevice(*c, [](Context& done) {
                     askForInstallationLog(
                         done, [](const Controls& green) { return logGreenArea(green); });
                 });
             }));
         }},
        {ctl::CmdVerify, [c] { Verify(*c); }},
        {ctl::CommClearYellowArea, [c] { cancelYellowArea(*c); }},
        {ctl::Com_Cancel, [c] { cancelGreenArea(*c); }},
        {ctl::CommStorePalette, [c] { storeInPalette(c->controls, c->dialogs); }},
        {ctl::CmdReadPalette, [c] { readFromPalette(c->controls, c->dialogs); }},
        {ctl::CmdExit, handlers.exitProgram},
        {ctl::CmdPortSelect,
         [select = handlers.comSelect] {
             if (select != nullptr) select->SelectPort();
         }},
        {ctl_ui::CmdHistory, handlers.showHistory},
        {ctl_ui::CmdFacility, handlers.showFacility},
    };
    for (const auto& [id, action] : operations)
        if (action) onClick(controls, id, action, Focus::ComesBack);

    // The green value buttons step through their cycles; the yellow Prio
    // cells take clicks and do nothing.
    for (Input input : kInputs) {
        for (RowField field : {RowField::Redial1, RowField::Redial2, RowField::Silent}) {
            const ControlId id = green(input, field);
            onClick(controls, id, [c, id] { cycleRedialOrSilent(c->controls, id); });
        }
        const ControlId light = green(input, RowField::Light);
        onClick(controls, light, [c, light] { cycleLight(c->controls, light); });
        const ControlId prio = green(input, RowField::Prio);
        onClick(controls, prio, [c, prio] { cyclePrio(c->controls, prio); });
    }
}

}  // namespace quarvo::ui
