// A palette written by `quarvo-cli read --to` (the unit's slots as a palette
// record, then the palette writer)
// loads through the window's READ from Palette into a green area that shows
// what the window's yellow area showed after reading the same unit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/device/verify.h"
#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
#include "core/platform/headless_controls.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "files/palette/palette_operations.h"
#include "files/palette/unit_palette.h"
#include "silent_port.h"
#include "ui/assembly/quarvo_application.h"

namespace quarvo::ui {
namespace {

namespace fs = std::filesystem;

TEST(CliPalette, AUnitReadIntoAPaletteLoadsIntoTheGreenAreaAsTheYellowShowedIt) {
    QuarvoPlatform platform;
    platform.port = std::make_unique<test::SilentPort>();
    auto ownedDialogs = std::make_unique<test::FakeDialogs>();
    test::FakeDialogs& dialogs = *ownedDialogs;
    platform.dialogs = std::move(ownedDialogs);
    QuarvoApplication window(std::move(platform));
    Controls& c = window.controls();

    // A unit holding values of every kind, as a READ shows them in the window.
    c.setText(green(Input::Red, RowField::PhNr1), "0041446681");
    c.setText(green(Input::Bed, RowField::Delay), "15");
    c.setText(green(Input::RF2, RowField::Light), "B");
    c.setText(green(Input::Wired, RowField::Redial2), "N");
    c.setText(ctl::TxtCancelNewPhNr, "Release\r\n ");
    c.setText(ctl::TxtNewFacilityName, "Haus am Sonnenhang 3");
    c.setText(ctl::TxtNewRoomNr, "0214");
    c.setIndex(ctl::ComboNewYear, 5);
    c.setIndex(ctl::ComboNewMonth, 7);
    c.setIndex(ctl::ComboNewDate, 14);
    ModVelmora unit;
    PackNewValues(unit, c);
    window.state().Slots = unit.Slots;
    ShowDeviceValues(window.state(), c);

    // quarvo-cli read --to: the same unit, headless.
    const fs::path file = fs::temp_directory_path() / "quarvo-cli-palette-test";
    fs::remove(file);
    test::FakeClock clock;
    ModVelmora headlessState;
    headlessState.Slots = unit.Slots;
    HeadlessControls headless(headlessState, clock);
    ShowDeviceValues(headlessState, headless);  // as the read leaves it
    test::FakeDialogs headlessDialogs;
    headlessDialogs.answers = {Answer::Yes};
    storePaletteRecord(unitPaletteRecord(headlessState, headless.text(ctl::TxtPCSoftVersion)),
                       headlessDialogs, file);
    ASSERT_EQ(headlessDialogs.texts().back(), kPaletteStoredText);

    // Other values in the green area, then READ from Palette. (It leaves the
    // date lists as they are: the file's date positions are read and dropped.)
    c.setText(green(Input::Red, RowField::PhNr1), "");
    c.setText(green(Input::RF2, RowField::Light), "");
    c.setText(ctl::TxtNewFacilityName, "");
    dialogs.answers = {Answer::Yes};
    readFromPalette(c, dialogs, file);
    fs::remove(file);

    for (const SlotBinding& b : kSlotTable) {
        if (b.kind == SlotKind::Text || b.kind == SlotKind::LightCaption) {
            EXPECT_EQ(c.text(b.green), c.text(b.yellow)) << b.green.str();
        }
    }
    EXPECT_EQ(c.text(ctl::TxtNewFacilityName), c.text(ctl::TxtFacilityName));
    EXPECT_EQ(c.background(green(Input::RF2, RowField::Light)),
              c.background(yellow(Input::RF2, RowField::Light)));
    dialogs.shown.clear();
    EXPECT_TRUE(Verify(window.context())) << ::testing::PrintToString(dialogs.texts());
}

}  // namespace
}  // namespace quarvo::ui
