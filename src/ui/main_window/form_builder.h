#pragma once
// Places the main window's controls at positions designed in twips and gives
// each its objectName, font, alignment and accessible name.

#include <QString>
#include <Qt>

#include "core/controls/control_id.h"
#include "core/text/colour.h"
#include "ui/artwork/artwork.h"
#include "ui/widgets/twips.h"

class QComboBox;
class QFrame;
class QWidget;

namespace quarvo::ui {

class ArtworkView;
class CaptionButton;
class CaptionLabel;
class DisplayCell;
class EntryCell;

class FormBuilder {
  public:
    explicit FormBuilder(QWidget* form);

    // A text field that only shows what the program puts into it.
    DisplayCell* displayCell(const ControlId& id, const TwipRect& at, Qt::Alignment alignment,
                             bool bold, const QString& accessibleName);
    // A text field of an area: nobody types into the yellow area, its fields
    // only show; the green area's take entries (an EntryCell, whose editor is
    // made when the user first comes to it).
    QWidget* areaTextField(Area area, const ControlId& id, const TwipRect& at,
                           Qt::Alignment alignment, bool bold, const QString& accessibleName);
    CaptionButton* button(const ControlId& id, const TwipRect& at, bool bold,
                          const QString& accessibleName);
    QComboBox* dropDown(const ControlId& id, const TwipRect& at, const QStringList& entries,
                        const QString& accessibleName);
    // A caption; `name` may be empty for captions nothing addresses.
    CaptionLabel* label(const QString& name, const QString& text, const TwipRect& at,
                        Qt::Alignment alignment, bool bold);
    ArtworkView* picture(const QString& name, Artwork artwork, const TwipRect& at,
                         const QString& accessibleName);
    // A filled rectangle (shapes, chain boxes, the bar on the PC).
    QFrame* box(const QString& name, const TwipRect& at, ColourWord colour, bool outlined,
                const QString& accessibleName);

    double dpi() const { return dpi_; }

  private:
    void place(QWidget* widget, const QString& name, const TwipRect& at, bool bold);
    // Places a new cell (an EntryCell is a DisplayCell too) and returns it.
    DisplayCell* textCell(DisplayCell* cell, const ControlId& id, const TwipRect& at,
                          Qt::Alignment alignment, bool bold, const QString& accessibleName);

    QWidget* form_;
    double dpi_;
};

// The text of a tooltip as designed, shown as plain text.
void setPlainToolTip(QWidget* widget, const char* tip);

}  // namespace quarvo::ui
