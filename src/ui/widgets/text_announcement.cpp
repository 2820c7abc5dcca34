#include "ui/widgets/text_announcement.h"

#include <QAccessible>
#include <QString>

namespace quarvo::ui {

void announceTextChange(QObject* widget, const QString& before, const QString& after) {
    if (before == after || !QAccessible::isActive()) return;
    // Text clients (AT-SPI) follow the text; UI Automation follows the value.
    QAccessibleTextUpdateEvent textEvent(widget, 0, before, after);
    QAccessible::updateAccessibility(&textEvent);
    QAccessibleValueChangeEvent valueEvent(widget, after);
    QAccessible::updateAccessibility(&valueEvent);
}

}  // namespace quarvo::ui
