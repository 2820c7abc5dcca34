// The command buttons: the middle column, the palette column with its
// pictures at the far right, and COM Select with History under it at the
// bottom right. Captions
// and colours are part of the window's initial content.

#include <array>

#include "ui/main_window/form_builder.h"
#include "ui/main_window/form_layout.h"
#include "ui/main_window/form_parts.h"
#include "ui/main_window/window_controls.h"
#include "ui/widgets/caption_button.h"

namespace quarvo::ui {

namespace {

using namespace layout;

constexpr int kButtonWidth = 1680;
constexpr int kButtonLeft = kMiddleCentre - kButtonWidth / 2;
constexpr int kHalfButtonWidth = 810;
// STORE and READ are narrower, so that their blanks break the bold caption
// into the word and "into Device" / "from Device" below it.
constexpr int kDeviceButtonWidth = 1320;
constexpr int kDeviceButtonLeft = kMiddleCentre - kDeviceButtonWidth / 2;

struct Command {
    ControlId id;
    TwipRect at;
    bool bold;
    const char* spoken;
};

const std::array<Command, 11> kCommands{{
    {ctl::CmdStoreNextValues,
     {kDeviceButtonLeft, 2460, kDeviceButtonWidth, 900},
     true,
     "STORE into Device"},
    {ctl::CmdReadDevice,
     {kDeviceButtonLeft, 3510, kDeviceButtonWidth, 900},
     true,
     "READ from Device"},
    {ctl::CmdVerify, {kButtonLeft, 4560, kButtonWidth, 570}, false, "Verify"},
    {ctl::CommClearYellowArea,
     {kButtonLeft, 5280, kHalfButtonWidth, 720},
     false,
     "Cancel Yellow Area"},
    {ctl::Com_Cancel,
     {kButtonLeft + kButtonWidth - kHalfButtonWidth, 5280, kHalfButtonWidth, 720},
     false,
     "Cancel Green Area"},
    {ctl::CmdExit, {kButtonLeft, 6240, kButtonWidth, 600}, true, "EXIT"},
    {ctl::CommStorePalette, {kPaletteLeft, 2820, kPaletteWidth, 900}, false, "STORE in Palette"},
    {ctl::CmdReadPalette, {kPaletteLeft, 6180, kPaletteWidth, 900}, false, "READ from Palette"},
    // COM Select stands level with the date row, so that History fits under it.
    {ctl::CmdPortSelect, {13800, 9300, 1200, 570}, false, "COM Select"},
    {ctl_ui::CmdHistory, {13800, 9960, 1200, 570}, false, "History"},
    {ctl_ui::CmdFacility, {12540, 9960, 1200, 570}, false, "Facility"},
}};

struct PalettePicture {
    const char* name;
    Artwork artwork;
    int top;
    const char* spoken;
};

// Between the two palette buttons: into the palette, down to the disc, and
// back out of it.
const std::array<PalettePicture, 5> kPalettePictures{{
    {"PictureIntoPalette", Artwork::ArrowRight, 3780, "arrow into STORE in Palette"},
    {"PictureDownToDisc", Artwork::ArrowDown, 4260, "arrow down"},
    {"PictureDisc", Artwork::Disc, 4740, "palette file disc"},
    {"PictureDownFromDisc", Artwork::ArrowDown, 5220, "arrow down"},
    {"PictureOutOfPalette", Artwork::ArrowLeft, 5700, "arrow out of READ from Palette"},
}};

}  // namespace

void buildCommandButtons(FormBuilder& builder) {
    for (const Command& command : kCommands) {
        CaptionButton* button =
            builder.button(command.id, command.at, command.bold, command.spoken);
        // The window's own button: its caption and colour are not part of the
        // initial content, which the system's operations set and reset.
        if (command.id == ctl_ui::CmdHistory) {
            button->setCaption(QStringLiteral("History"));
            button->setBackground(QColor(0xC0, 0xC0, 0xFF));
        }
        if (command.id == ctl_ui::CmdFacility) {
            button->setCaption(QStringLiteral("Facility"));
            button->setBackground(QColor(0xC0, 0xC0, 0xFF));
        }
        if (command.id == ctl::CmdExit) {
            QFont font = button->font();
            font.setPointSizeF(9.75);
            button->setFont(font);
        }
    }
    for (const PalettePicture& picture : kPalettePictures)
        builder.picture(picture.name, picture.artwork,
                        {kPaletteLeft, picture.top, kPaletteWidth, 420}, picture.spoken);
}

}  // namespace quarvo::ui
