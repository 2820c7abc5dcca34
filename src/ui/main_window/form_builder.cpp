/*
 * Creates each control of the main window as a child of the form and gives it its objectName,
 * design rectangle, starting geometry and font weight. Every maker goes through place, which hands
 * the twip rectangle to setDesignRect and then sets the pixel geometry at zoom 1 from the
 * builder's DPI. The two text-field makers share textCell, so a yellow-area DisplayCell and a
 * green-area EntryCell are set up alike. Because each widget gets the form as its Qt parent, the
 * form owns it, and callers only keep the returned pointer to adjust it further.
 */
#include "ui/main_window/form_builder.h"

#include <QComboBox>
#include <QFrame>

#include "ui/widgets/artwork_view.h"
#include "ui/widgets/background.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/caption_label.h"
#include "ui/widgets/display_cell.h"
#include "ui/widgets/drop_down.h"
#include "ui/widgets/entry_cell.h"
#include "ui/widgets/form_scale.h"

namespace quarvo::ui {

// A form that reports a logical DPI of 0 or less is treated as 96 DPI, so dpi_ is always positive.
FormBuilder::FormBuilder(QWidget* form)
    : form_(form), dpi_(form->logicalDpiX() > 0 ? form->logicalDpiX() : 96.0) {}

// An empty name leaves the objectName as it was, which label and picture allow for captions
// nothing looks up. Bold only ever turns bold on, starting from the widget's current font, so its
// family and size are kept.
void FormBuilder::place(QWidget* widget, const QString& name, const TwipRect& at, bool bold) {
    if (!name.isEmpty()) widget->setObjectName(name);
    setDesignRect(widget, at);
    widget->setGeometry(scaledRect(at, FormScale{1.0, dpi_, {}}));
    if (bold) {
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
}

// Shared by displayCell and areaTextField: the objectName is the ControlId's string, alignment
// goes through the cell's own setBoxAlignment, and the same pointer it was given is returned.
DisplayCell* FormBuilder::textCell(DisplayCell* cell, const ControlId& id, const TwipRect& at,
                                   Qt::Alignment alignment, bool bold,
                                   const QString& accessibleName) {
    place(cell, QString::fromStdString(id.str()), at, bold);
    cell->setBoxAlignment(alignment);
    cell->setAccessibleName(accessibleName);
    return cell;
}

DisplayCell* FormBuilder::displayCell(const ControlId& id, const TwipRect& at,
                                      Qt::Alignment alignment, bool bold,
                                      const QString& accessibleName) {
    return textCell(new DisplayCell(form_), id, at, alignment, bold, accessibleName);
}

QWidget* FormBuilder::areaTextField(Area area, const ControlId& id, const TwipRect& at,
                                    Qt::Alignment alignment, bool bold,
                                    const QString& accessibleName) {
    // Only Area::Yellow gets a show-only DisplayCell; any other area gets an EntryCell, which is
    // passed on through its DisplayCell base.
    DisplayCell* cell = area == Area::Yellow ? new DisplayCell(form_) : new EntryCell(form_);
    return textCell(cell, id, at, alignment, bold, accessibleName);
}

CaptionButton* FormBuilder::button(const ControlId& id, const TwipRect& at, bool bold,
                                   const QString& accessibleName) {
    auto* button = new CaptionButton(form_);
    place(button, QString::fromStdString(id.str()), at, bold);
    button->setAccessibleName(accessibleName);
    return button;
}

QComboBox* FormBuilder::dropDown(const ControlId& id, const TwipRect& at,
                                 const QStringList& entries, const QString& accessibleName) {
    auto* list = new DropDown(form_);
    place(list, QString::fromStdString(id.str()), at, false);
    // Not editable, so the user can only choose one of entries; at most 20 rows show before the
    // open list scrolls.
    list->setEditable(false);
    list->addItems(entries);
    list->setMaxVisibleItems(20);
    list->setAccessibleName(accessibleName);
    return list;
}

CaptionLabel* FormBuilder::label(const QString& name, const QString& text, const TwipRect& at,
                                 Qt::Alignment alignment, bool bold) {
    auto* label = new CaptionLabel(form_);
    place(label, name, at, bold);
    label->setText(text);
    label->setAlignment(alignment);
    // Every caption wraps; a caller that needs one line, such as the status line, turns wrapping
    // off again.
    label->setWordWrap(true);
    return label;
}

ArtworkView* FormBuilder::picture(const QString& name, Artwork artwork, const TwipRect& at,
                                  const QString& accessibleName) {
    auto* view = new ArtworkView(artwork, form_);
    place(view, name, at, false);
    view->setAccessibleName(accessibleName);
    return view;
}

QFrame* FormBuilder::box(const QString& name, const TwipRect& at, ColourWord colour, bool outlined,
                         const QString& accessibleName) {
    auto* frame = new QFrame(form_);
    place(frame, name, at, false);
    // Without outlined the frame keeps QFrame's default of no frame shape, so only the background
    // colour shows.
    if (outlined) {
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(1);
    }
    setBackground(frame, colour);
    frame->setAccessibleName(accessibleName);
    return frame;
}

void setPlainToolTip(QWidget* widget, const char* tip) {
    // The designed texts carry no markup, so Qt shows them as plain text,
    // blanks included.
    widget->setToolTip(QString::fromLatin1(tip));
}

}  // namespace quarvo::ui
