// The fields of both areas below and above the input rows, and the captions
// of the middle column that label the rows of both areas.

#include <QComboBox>
#include <array>

#include "core/state/date_lists.h"
#include "ui/main_window/form_builder.h"
#include "ui/main_window/form_layout.h"
#include "ui/main_window/form_parts.h"
#include "ui/main_window/tooltips.h"
#include "ui/widgets/background.h"
#include "ui/widgets/caption_label.h"

namespace quarvo::ui {

namespace {

using namespace layout;

// The delay field spans both the Menu and the Activities rows: from the Menu row's top down to the
// bottom of the Activities line.
constexpr int kMenuBlockHeight = kActivitiesTop + kLineHeight - kMenuTop;
// Year, month and day each take a third of the area's width. Integer division drops any remainder,
// so when the width is not a multiple of three the three boxes end just short of the area's right
// edge.
constexpr int kDateWidth = kAreaWidth / 3;

// One text field of an area: its rectangle in twips, the alignment of its text, whether it is bold
// and enabled, and the name a screen reader hears after the area's prefix.
struct Field {
    ControlId id;
    TwipRect at;
    Qt::Alignment alignment;
    bool bold;
    bool enabled;
    const char* spoken;
    const char* tip;  // nullptr: none
};

// A caption label; bold defaults to false, so the row captions can leave it out and only the
// version captions set it.
struct Caption {
    const char* text;
    TwipRect at;
    const char* tip;
    bool bold = false;
};

// All eleven yellow fields are built disabled, and every one except the Menu and Activities phone
// numbers is bold; none has a tooltip.
const std::array<Field, 11> kYellowFields{{
    {ctl::TxtMenuPhNr,
     {kYellow.phone, kMenuTop, kPhoneWidth, kLineHeight},
     Qt::AlignRight,
     false,
     false,
     "Menu phone number",
     nullptr},
    {ctl::TxtActivitiesPhNr,
     {kYellow.phone, kActivitiesTop, kPhoneWidth, kLineHeight},
     Qt::AlignRight,
     false,
     false,
     "Activities phone number",
     nullptr},
    {ctl::TxtMenuActivitiesDelay,
     {kYellow.delay, kMenuTop, kDelayWidth, kMenuBlockHeight},
     Qt::AlignRight,
     true,
     false,
     "Menu and Activities delay",
     nullptr},
    {ctl::TxtCancelPhNr,
     {kYellow.phone, kCancelTop, kPhoneWidth, kCancelHeight},
     Qt::AlignHCenter,
     true,
     false,
     "Cancel phone number",
     nullptr},
    {ctl::TxtFacilityName,
     {kYellow.phone, kFacilityTop, kAreaWidth, kFieldRowHeight},
     Qt::AlignHCenter,
     true,
     false,
     "facility name",
     nullptr},
    {ctl::TxtRoomNr,
     {kYellow.phone, kRoomTop, kAreaWidth, kFieldRowHeight},
     Qt::AlignHCenter,
     true,
     false,
     "room number",
     nullptr},
    {ctl::TxtSerialNr,
     {kYellow.phone, kSerialTop, kAreaWidth, kFieldRowHeight},
     Qt::AlignHCenter,
     true,
     false,
     "serial number",
     nullptr},
    {ctl::TxtYear,
     {kYellow.phone, kDateTop, kDateWidth, kFieldRowHeight},
     Qt::AlignHCenter,
     true,
     false,
     "installation year",
     nullptr},
    {ctl::TxtMonth,
     {kYellow.phone + kDateWidth, kDateTop, kDateWidth, kFieldRowHeight},
     Qt::AlignHCenter,
     true,
     false,
     "installation month",
     nullptr},
    {ctl::TxtDate,
     {kYellow.phone + 2 * kDateWidth, kDateTop, kDateWidth, kFieldRowHeight},
     Qt::AlignHCenter,
     true,
     false,
     "installation day",
     nullptr},
    {ctl::TxtDeviceSoftVersion,
     {kYellowVersionLeft, kVersionTop, kVersionWidth, kVersionHeight},
     Qt::AlignHCenter,
     true,
     false,
     "device software version",
     nullptr},
}};

// The green fields are enabled except the Cancel phone number and the PC software version, and
// only the version is bold. There are no green date text fields; buildDateLists puts drop-down
// lists in their places.
const std::array<Field, 8> kGreenFields{{
    {ctl::TxtMenuNewPhNr,
     {kGreen.phone, kMenuTop, kPhoneWidth, kLineHeight},
     Qt::AlignRight,
     false,
     true,
     "Menu phone number",
     tip::kMenu},
    {ctl::TxtActivitiesNewPhNr,
     {kGreen.phone, kActivitiesTop, kPhoneWidth, kLineHeight},
     Qt::AlignRight,
     false,
     true,
     "Activities phone number",
     tip::kActivities},
    {ctl::TxtMenuActivitiesNewDelay,
     {kGreen.delay, kMenuTop, kDelayWidth, kMenuBlockHeight},
     Qt::AlignRight,
     false,
     true,
     "Menu and Activities delay",
     nullptr},
    {ctl::TxtCancelNewPhNr,
     {kGreen.phone, kCancelTop, kPhoneWidth, kCancelHeight},
     Qt::AlignHCenter,
     false,
     false,
     "Cancel phone number",
     tip::kCancelBox},
    {ctl::TxtNewFacilityName,
     {kGreen.phone, kFacilityTop, kAreaWidth, kFieldRowHeight},
     Qt::AlignHCenter,
     false,
     true,
     "facility name",
     tip::kFacility},
    {ctl::TxtNewRoomNr,
     {kGreen.phone, kRoomTop, kAreaWidth, kFieldRowHeight},
     Qt::AlignHCenter,
     false,
     true,
     "room number",
     tip::kRoom},
    {ctl::TxtNewSerialNr,
     {kGreen.phone, kSerialTop, kAreaWidth, kFieldRowHeight},
     Qt::AlignHCenter,
     false,
     true,
     "serial number",
     tip::kSerial},
    {ctl::TxtPCSoftVersion,
     {kGreenVersionLeft, kVersionTop, kVersionWidth, kVersionHeight},
     Qt::AlignHCenter,
     true,
     false,
     "PC software version",
     tip::kPcVersion},
}};

// Row captions stand in the yellow area's caption column; the bold version caption sits above the
// version field, in the same column as that field.
const std::array<Caption, 4> kYellowCaptions{{
    {"Menu ", {kYellow.caption, kMenuTop, kCaptionWidth, kLineHeight}, nullptr},
    {"Activities ", {kYellow.caption, kActivitiesTop, kCaptionWidth, kLineHeight}, nullptr},
    {"Cancel", {kYellow.caption, kCancelTop, kCaptionWidth, kCancelHeight}, nullptr},
    {"Device Soft Version",
     {kYellowVersionLeft, kVersionCaptionTop, kVersionWidth, kVersionCaptionHeight},
     nullptr,
     true},
}};

// "Activities Button" needs more than the row captions' column on one line;
// these three reach left into the empty Prio column of their rows.
constexpr int kWideCaptionLeft = kGreen.prio + 240;
// The width runs from the shifted left edge to the right end of the green caption column, so each
// caption's right edge stays where the narrow column's would be.
constexpr int kWideCaptionWidth = kGreen.caption + kCaptionWidth - kWideCaptionLeft;

// Only the Cancel and version captions carry tooltips; the version caption shares its tip with the
// green version field.
const std::array<Caption, 4> kGreenCaptions{{
    {"Menu Button", {kWideCaptionLeft, kMenuTop, kWideCaptionWidth, kLineHeight}, nullptr},
    {"Activities Button",
     {kWideCaptionLeft, kActivitiesTop, kWideCaptionWidth, kLineHeight},
     nullptr},
    {"Cancel Button",
     {kWideCaptionLeft, kCancelTop, kWideCaptionWidth, kCancelHeight},
     tip::kCancelCaption},
    {"PC  Soft Version",
     {kGreenVersionLeft, kVersionCaptionTop, kVersionWidth, kVersionCaptionHeight},
     tip::kPcVersion,
     true},
}};

// These captions label rows that both areas share, and they are built with no background colour,
// since buildCaptions receives nullptr for them.
const std::array<Caption, 4> kMiddleCaptions{{
    {"Name", {kMiddleLeft, kFacilityTop, kMiddleWidth, kFieldRowHeight}, nullptr},
    {"Room  #", {kMiddleLeft, kRoomTop, kMiddleWidth, kFieldRowHeight}, nullptr},
    {"Serial  #", {kMiddleLeft, kSerialTop, kMiddleWidth, kFieldRowHeight}, nullptr},
    {"Inst. Date", {kMiddleLeft, kDateTop, kMiddleWidth, kFieldRowHeight}, nullptr},
}};

template <std::size_t N>
void buildFields(FormBuilder& builder, const std::array<Field, N>& fields, Area area) {
    const ColourWord colour = area == Area::Yellow ? colour::kYellowArea : colour::kGreenArea;
    // The prefix tells the two areas' fields apart for a screen reader: "room number" becomes
    // "Yellow area, room number" or "Green area, room number".
    const QString prefix = area == Area::Yellow ? "Yellow area, " : "Green area, ";
    for (const Field& field : fields) {
        QWidget* box = builder.areaTextField(area, field.id, field.at, field.alignment, field.bold,
                                             prefix + field.spoken);
        setBackground(box, colour);
        // Enabling is applied after the background colour, field by field, as the table gives it;
        // a yellow field ends up disabled whatever the builder made it.
        box->setEnabled(field.enabled);
        // A null tip leaves the field without any tooltip.
        if (field.tip != nullptr) setPlainToolTip(box, field.tip);
    }
}

template <std::size_t N>
void buildCaptions(FormBuilder& builder, const std::array<Caption, N>& captions,
                   const ColourWord* colour) {
    for (const Caption& caption : captions) {
        // Captions get an empty control id and are all centred in their rectangle, whatever their
        // text.
        CaptionLabel* label =
            builder.label({}, caption.text, caption.at, Qt::AlignCenter, caption.bold);
        // A null colour leaves the label's background as the builder made it.
        if (colour != nullptr) setBackground(label, *colour);
        if (caption.tip != nullptr) setPlainToolTip(label, caption.tip);
    }
}

// Takes every entry of a date list, from index 0 through lastIndex inclusive, reading each as
// Latin-1 text.
QStringList entriesOf(date_lists::DateList list) {
    QStringList entries;
    for (int index = 0; index <= date_lists::lastIndex(list); ++index)
        entries << QString::fromLatin1(date_lists::entryAt(list, index).c_str());
    return entries;
}

void buildDateLists(FormBuilder& builder) {
    using date_lists::DateList;
    struct List {
        ControlId id;
        QStringList entries;
        int offset;
        const char* spoken;
    };
    // The offsets 0, one third and two thirds of the area's width put year, month and day at the
    // same positions as the yellow date fields, measured from the green phone column.
    const std::array<List, 3> lists{{
        {ctl::ComboNewYear, entriesOf(DateList::Year), 0, "Green area, installation year"},
        {ctl::ComboNewMonth, entriesOf(DateList::Month), kDateWidth,
         "Green area, installation month"},
        {ctl::ComboNewDate, entriesOf(DateList::Day), 2 * kDateWidth,
         "Green area, installation day"},
    }};
    for (const List& list : lists) {
        QComboBox* box = builder.dropDown(
            list.id, {kGreen.phone + list.offset, kDateTop, kDateWidth, kFieldRowHeight},
            list.entries, list.spoken);
        // Each list gets the green area's colour, like the green text fields beside it.
        setBackground(box, colour::kGreenArea);
    }
}

}  // namespace

void buildAreaFields(FormBuilder& builder) {
    buildFields(builder, kYellowFields, Area::Yellow);
    buildFields(builder, kGreenFields, Area::Green);
    buildDateLists(builder);
    buildCaptions(builder, kYellowCaptions, &colour::kYellowArea);
    buildCaptions(builder, kGreenCaptions, &colour::kGreenArea);
    buildCaptions(builder, kMiddleCaptions, nullptr);
}

}  // namespace quarvo::ui
