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

// The interface `Interface` for a widget of class `Widget`, when Qt asks
// for that class.
template <class Widget, class Interface>
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
    return new Interface(static_cast<Widget*>(object));
}

// Qt asks with each class name of the object's class chain, most derived
// first, so each painted class answers for itself only.
QAccessibleInterface* paintedWidgetInterface(const QString& className, QObject* object) {
    for (auto* make : {interfaceFor<EntryCell, AccessibleEntryCell>,
                       interfaceFor<DisplayCell, AccessibleDisplayCell>,
                       interfaceFor<CaptionLabel, AccessibleCaptionLabel>,
                       interfaceFor<CaptionButton, AccessibleCaptionButton>,
                       interfaceFor<DropDown, AccessibleDropDown>,
                       interfaceFor<ValueLabel, AccessibleValueLabel>})
        if (QAccessibleInterface* made = make(className, object)) return made;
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
