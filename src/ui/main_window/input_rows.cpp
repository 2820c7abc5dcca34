// The six input rows of both areas, built from one table of fields.

#include <array>

#include "ui/main_window/form_builder.h"
#include "ui/main_window/form_layout.h"
#include "ui/main_window/form_parts.h"
#include "ui/main_window/tooltips.h"
#include "ui/widgets/background.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/caption_label.h"

namespace quarvo::ui {

namespace {

using layout::AreaColumns;

// Where a field sits in its row: Full takes the whole row height, while Upper and Lower are the
// two halves of a column shared by two fields, as phone numbers 1 and 2 and Redial 1 and 2 are.
enum class Stack { Full, Upper, Lower };

// One field of a row, the same for both areas: column points to a member of AreaColumns, read from
// kYellow or kGreen when the row is built, so this one table serves both areas.
struct FieldPlace {
    RowField field;
    int AreaColumns::*column;
    int width;
    Stack stack;
    Qt::Alignment alignment;  // text boxes
    // Honoured only in the yellow area; green fields are never made bold.
    bool yellowBold;
    const char* spoken;    // for screen readers
    const char* greenTip;  // RED row only, and every Prio button
};

constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr double kHeadingPoints = 7.5;

// Eight fields in the order they are built; alignment is passed only to text fields, so the
// Redial, Silent, Light and Prio entries carry none.
const std::array<FieldPlace, 8> kFieldPlaces{{
    {RowField::PhNr1, &AreaColumns::phone, layout::kPhoneWidth, Stack::Upper, kRight, false,
     "phone number 1", tip::kPhone},
    {RowField::PhNr2, &AreaColumns::phone, layout::kPhoneWidth, Stack::Lower, kRight, false,
     "phone number 2", tip::kPhone},
    {RowField::Delay, &AreaColumns::delay, layout::kDelayWidth, Stack::Full, kRight, true,
     "delay in minutes", tip::kDelay},
    {RowField::Redial1,
     &AreaColumns::redial,
     layout::kRedialWidth,
     Stack::Upper,
     {},
     false,
     "redial 1",
     tip::kRedial},
    {RowField::Redial2,
     &AreaColumns::redial,
     layout::kRedialWidth,
     Stack::Lower,
     {},
     false,
     "redial 2",
     tip::kRedial},
    {RowField::Silent,
     &AreaColumns::silent,
     layout::kCellWidth,
     Stack::Full,
     {},
     false,
     "silent",
     tip::kSilent},
    {RowField::Light,
     &AreaColumns::light,
     layout::kCellWidth,
     Stack::Full,
     {},
     true,
     "light",
     tip::kLight},
    {RowField::Prio,
     &AreaColumns::prio,
     layout::kCellWidth,
     Stack::Full,
     {},
     false,
     "priority",
     tip::kPrio},
}};

struct Heading {
    const char* text;
    int AreaColumns::*column;
    int width;
    // The column's tooltip; despite the name, the Prio heading also shows it in the yellow area.
    const char* greenTip;
    bool yellowTip;  // only the Prio heading carries one in the yellow area
};

const std::array<Heading, 6> kHeadings{{
    {"Phone #", &AreaColumns::phone, layout::kPhoneWidth, tip::kPhone, false},
    {"Delay     min", &AreaColumns::delay, layout::kDelayWidth, tip::kDelay, false},
    {"Redial", &AreaColumns::redial, layout::kRedialWidth, tip::kRedial, false},
    {"Silent", &AreaColumns::silent, layout::kCellWidth, tip::kSilent, false},
    {"Light", &AreaColumns::light, layout::kCellWidth, tip::kLight, false},
    {"Prio", &AreaColumns::prio, layout::kCellWidth, tip::kPrio, true},
}};

// One caption per input row, indexed by the row's position in kInputs; the doubled blanks stay in
// the label, and simplified() removes them only for spoken names.
constexpr std::array<const char*, 6> kRowCaptions{"RED  Button",  "BED  Button",    "WIRED  Button",
                                                  "RF1  Pendent", "RF2  Wallmount", "RF3   Sensor"};

QString areaName(Area area) {
    return area == Area::Yellow ? "Yellow area" : "Green area";
}
ColourWord areaColour(Area area) {
    return area == Area::Yellow ? colour::kYellowArea : colour::kGreenArea;
}
const AreaColumns& columnsOf(Area area) {
    return area == Area::Yellow ? layout::kYellow : layout::kGreen;
}

// Example for the yellow phone column at row top 2820: Upper gives {1200, 2820, 1320, 285}; Lower
// starts at 2820 + 600 - 285 = 3135 and ends at 3420, flush with a full cell, leaving 30 twips
// between the halves.
TwipRect cellRect(const FieldPlace& place, const AreaColumns& columns, int rowTop) {
    const int left = columns.*(place.column);
    switch (place.stack) {
        case Stack::Upper:
            return {left, rowTop, place.width, layout::kHalfRowHeight};
        case Stack::Lower:
            return {left, rowTop + layout::kRowHeight - layout::kHalfRowHeight, place.width,
                    layout::kHalfRowHeight};
        case Stack::Full:
            break;
    }
    // Full, and any value the switch does not list, takes the whole row height.
    return {left, rowTop, place.width, layout::kRowHeight};
}

void buildHeadings(FormBuilder& builder, Area area) {
    for (const Heading& heading : kHeadings) {
        CaptionLabel* label = builder.label({}, heading.text,
                                            {columnsOf(area).*(heading.column), layout::kHeadingTop,
                                             heading.width, layout::kHeadingHeight},
                                            Qt::AlignCenter, false);
        // A size smaller than the cells' so "Redial" and "Silent" stand apart
        // in their narrow columns.
        QFont font = label->font();
        font.setPointSizeF(kHeadingPoints);
        label->setFont(font);
        setBackground(label, areaColour(area));
        // Green headings all carry their tooltip; in the yellow area only the one whose yellowTip
        // is set does.
        if (area == Area::Green || heading.yellowTip) setPlainToolTip(label, heading.greenTip);
    }
}

void buildRow(FormBuilder& builder, Area area, Input input, int rowIndex) {
    const AreaColumns& columns = columnsOf(area);
    // Rows sit kRowPitch apart but are kRowHeight tall, leaving 30 twips between them; row 2
    // starts at 2820 + 2 * 630 = 4080.
    const int top = layout::kFirstRowTop + rowIndex * layout::kRowPitch;
    const QString caption = kRowCaptions[static_cast<std::size_t>(rowIndex)];
    // Gives names such as "Yellow area, RED Button, phone number 1" for screen readers.
    const QString spokenRow = areaName(area) + ", " + caption.simplified() + ", ";

    CaptionLabel* rowCaption = builder.label(
        {}, caption, {columns.caption, top, layout::kCaptionWidth, layout::kRowHeight},
        Qt::AlignCenter, false);
    setBackground(rowCaption, areaColour(area));

    for (const FieldPlace& place : kFieldPlaces) {
        const ControlId id = ControlId::row(area, input, place.field);
        const TwipRect at = cellRect(place, columns, top);
        const QString spoken = spokenRow + place.spoken;
        const bool bold = area == Area::Yellow && place.yellowBold;
        QWidget* widget = nullptr;
        // isTextField picks the kind of control: text fields become a DisplayCell or EntryCell by
        // area, every other field a CaptionButton, which takes no alignment.
        if (isTextField(place.field)) {
            widget = builder.areaTextField(area, id, at, place.alignment, bold, spoken);
        } else {
            widget = builder.button(id, at, bold, spoken);
        }
        setBackground(widget, areaColour(area));
        if (area == Area::Yellow) {
            // Display only; the Prio cell takes clicks and does nothing with them.
            widget->setEnabled(place.field == RowField::Prio);
        } else if (input == Input::Red || place.field == RowField::Prio) {
            // In the green area only the RED row's cells and the Prio button of every row get
            // tooltips; the other green cells have none.
            setPlainToolTip(widget, place.greenTip);
        }
    }
}

}  // namespace

// Yellow is built before green, and in each area the headings before the six rows; each new widget
// lies over those made earlier.
void buildInputRows(FormBuilder& builder) {
    for (Area area : {Area::Yellow, Area::Green}) {
        buildHeadings(builder, area);
        for (std::size_t i = 0; i < kInputs.size(); ++i)
            buildRow(builder, area, kInputs[i], static_cast<int>(i));
    }
}

}  // namespace quarvo::ui
