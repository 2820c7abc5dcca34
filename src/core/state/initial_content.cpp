/*
 * Fills every control of the window with its designed start state through the Controls interface:
 * texts, backgrounds, enabled flags, positions and visibility. Static tables pair control ids with
 * start texts and colours, and applyInitialContent walks them in a fixed order. Each table entry
 * goes through setField, so each control gets its text, background and enabled state together. Row
 * cells come first, then the loose yellow and green fields, the two disabled green boxes, the date
 * lists and the buttons. The status texts follow, and the hand images and progress chains come
 * last.
 */
#include "core/state/initial_content.h"

#include <array>

#include "core/controls/control_id.h"
#include "core/state/green_row_defaults.h"
#include "core/state/indicator_positions.h"
#include "core/text/colour.h"

namespace quarvo {

const std::string kPcSoftVersionStartText = "VER_ORIR-3 \r\n \r\n       \r\n";
const std::string kCancelStartText = "Release\r\n";

namespace {

struct Content {
    ControlId id;
    const char* text;
};

struct CommandButton {
    ControlId id;
    const char* caption;
    ColourWord background;
};

// Each background is given as #RRGGBB and turned into a colour word by colourWord at compile time.
// The count 9 must match the entries, because std::array value-initializes any missing entry and
// leaves it with a null caption.
constexpr std::array<CommandButton, 9> kCommandButtons{{
    {ctl::CmdStoreNextValues, "      STORE       into  Device", colourWord(0x80FF80)},
    {ctl::CmdReadDevice, "       READ       from   Device", colourWord(0xFFFF80)},
    {ctl::CmdVerify, "Verify", colourWord(0xFFC080)},
    {ctl::CommClearYellowArea, "Cancel       Yellow Area", colourWord(0xFFFFC0)},
    {ctl::Com_Cancel, " Cancel        Green Area", colourWord(0xC0FFC0)},
    {ctl::CmdExit, "EXIT", colourWord(0xC00000)},
    {ctl::CommStorePalette, "STORE in Palette", colourWord(0xFFC080)},
    {ctl::CmdReadPalette, "  READ   from Palette", colourWord(0xFFC080)},
    {ctl::CmdPortSelect, "COM  Select", colourWord(0xFFC0C0)},
}};

// Yellow fields outside the rows: all display-only.
constexpr std::array<Content, 11> kYellowFields{{
    {ctl::TxtMenuPhNr, " \r\n"},
    {ctl::TxtActivitiesPhNr, ""},
    {ctl::TxtMenuActivitiesDelay, ""},
    {ctl::TxtCancelPhNr, ""},
    {ctl::TxtFacilityName, ""},
    {ctl::TxtRoomNr, ""},
    {ctl::TxtSerialNr, ""},
    {ctl::TxtYear, ""},
    {ctl::TxtMonth, ""},
    {ctl::TxtDate, ""},
    {ctl::TxtDeviceSoftVersion, ""},
}};

// Green text boxes outside the rows (the Cancel and PC version boxes follow).
constexpr std::array<Content, 6> kGreenFields{{
    {ctl::TxtMenuNewPhNr, " "},
    {ctl::TxtActivitiesNewPhNr, " "},
    {ctl::TxtMenuActivitiesNewDelay, " "},
    {ctl::TxtNewFacilityName, ""},
    {ctl::TxtNewRoomNr, ""},
    {ctl::TxtNewSerialNr, ""},
}};

// Drop-downs are set by index, not by text, and all three start at their first entry.
constexpr std::array<ControlId, 3> kDateLists{ctl::ComboNewYear, ctl::ComboNewMonth,
                                              ctl::ComboNewDate};

// Sets text, background and enabled state, in that order, on one control, so no control gets only
// part of its start state.
void setField(Controls& controls, const ControlId& id, const std::string& text,
              ColourWord background, bool enabled) {
    controls.setText(id, text);
    controls.setBackground(id, background);
    controls.setEnabled(id, enabled);
}

// Start text of a yellow row cell: one blank for Redial1, Redial2 and Silent. Prio gets one blank
// on RF3 and two blanks on every other input. Any other field gets nothing.
std::string yellowCellStart(Input input, RowField field) {
    switch (field) {
        case RowField::Redial1:
        case RowField::Redial2:
        case RowField::Silent:
            return " ";
        case RowField::Prio:
            return input == Input::RF3 ? " " : "  ";
        default:
            return "";
    }
}

// Every input crossed with every row field gets both its yellow and its green cell. Green cells
// take their text and background from green_row and are always enabled.
void applyRows(Controls& controls) {
    for (Input input : kInputs) {
        for (RowField field : kRowFields) {
            // Only the yellow Prio cell takes clicks (and does nothing with them).
            setField(controls, yellow(input, field), yellowCellStart(input, field),
                     colour::kYellowArea, field == RowField::Prio);
            setField(controls, green(input, field), std::string(green_row::defaultText(field)),
                     green_row::kBackground, true);
        }
    }
}

// Puts both hands at their home positions and shows them together with their shapes. It then shows
// every chain link from 0 to kChainLength - 1, with read links in the yellow area colour and store
// links in the green.
void applyIndicators(Controls& controls) {
    controls.setLeft(ctl::ImgYellowHand, hand::kYellowHome);
    controls.setLeft(ctl::ImgGreenHand, hand::kGreenHome);
    for (const ControlId& id :
         {ctl::ImgYellowHand, ctl::ShapeYellow, ctl::ImgGreenHand, ctl::ShapeGreen}) {
        controls.setVisible(id, true);
    }
    controls.setBackground(ctl::ShapeYellow, colour::kYellowArea);
    controls.setBackground(ctl::ShapeGreen, colour::kGreenArea);
    for (int i = 0; i < ctl::kChainLength; ++i) {
        controls.setVisible(ctl::PictureReadDevice(i), true);
        controls.setBackground(ctl::PictureReadDevice(i), colour::kYellowArea);
        controls.setVisible(ctl::PictureStoreInDevice(i), true);
        controls.setBackground(ctl::PictureStoreInDevice(i), colour::kGreenArea);
    }
}

}  // namespace

// Yellow fields are disabled and loose green fields enabled, so of these only the green boxes take
// input.
void applyInitialContent(Controls& controls) {
    applyRows(controls);
    for (const Content& field : kYellowFields) {
        setField(controls, field.id, field.text, colour::kYellowArea, false);
    }
    for (const Content& field : kGreenFields) {
        setField(controls, field.id, field.text, colour::kGreenArea, true);
    }
    // These two boxes are green but disabled, and they show the fixed start texts that the header
    // declares.
    setField(controls, ctl::TxtCancelNewPhNr, kCancelStartText, colour::kGreenArea, false);
    setField(controls, ctl::TxtPCSoftVersion, kPcSoftVersionStartText, colour::kGreenArea, false);
    for (const ControlId& list : kDateLists) {
        controls.setIndex(list, 0);
        controls.setBackground(list, colour::kGreenArea);
        controls.setEnabled(list, true);
    }
    for (const CommandButton& button : kCommandButtons) {
        setField(controls, button.id, button.caption, button.background, true);
    }
    // The status label starts empty, and Text49 gets a fixed caption on its own background colour.
    controls.setText(ctl::LabelStatus, "");
    controls.setText(ctl::Text49, "Dumelin Systems Inc.\r\n");
    controls.setBackground(ctl::Text49, colourWord(0xC0FFFF));
    // The indicators are set last, after every text and background.
    applyIndicators(controls);
}

}  // namespace quarvo
