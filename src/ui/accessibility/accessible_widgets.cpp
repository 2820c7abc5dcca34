#include "ui/accessibility/accessible_widgets.h"

#include <QAccessible>

#include "ui/accessibility/accessible_captions.h"
#include "ui/accessibility/accessible_cells.h"
#include "ui/accessibility/accessible_lists.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/caption_label.h"
#include "ui/widgets/drop_down.h"
#include "ui/widgets/entry_cell.h"
#include "ui/widgets/value_label.h"

namespace quarvo::ui {

namespace {

// Qt asks with each class name of the object's class chain, most derived
// first, so each painted class answers for itself only.
QAccessibleInterface* paintedWidgetInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(EntryCell::staticMetaObject.className()))
        return new AccessibleEntryCell(static_cast<EntryCell*>(object));
    if (className == QLatin1String(DisplayCell::staticMetaObject.className()))
        return new AccessibleDisplayCell(static_cast<DisplayCell*>(object));
    if (className == QLatin1String(CaptionLabel::staticMetaObject.className()))
        return new AccessibleCaptionLabel(static_cast<CaptionLabel*>(object));
    if (className == QLatin1String(CaptionButton::staticMetaObject.className()))
        return new AccessibleCaptionButton(static_cast<CaptionButton*>(object));
    if (className == QLatin1String(DropDown::staticMetaObject.className()))
        return new AccessibleDropDown(static_cast<DropDown*>(object));
    if (className == QLatin1String(ValueLabel::staticMetaObject.className()))
        return new AccessibleValueLabel(static_cast<ValueLabel*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleWidgets() {
    static const bool installed = [] {
        QAccessible::installFactory(paintedWidgetInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace quarvo::ui
