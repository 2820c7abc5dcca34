// The headless window of quarvo-cli: it holds every control the operations
// reach, and a palette loaded into it packs into the records the slot table
// says, byte for byte.

#include "core/platform/headless_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/device/verify.h"
#include "core/editing/clear_areas.h"
#include "core/indicators/timer_tick.h"
#include "core/link/serial_link.h"
#include "core/params/field_padding.h"
#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "files/palette/palette_operations.h"
#include "files/palette/palette_record.h"
#include "scripted_port.h"
#include "scripted_unit.h"

namespace quarvo {
namespace {

// Wires a scripted unit to a scripted port driven by a fake pump and clock, with HeadlessControls
// standing in for the window. Members are built in declaration order, so clock, pump, port and
// state exist before controls and ctx take references to them.
class HeadlessControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ctx.turnFloor = std::chrono::nanoseconds(0);
        // Attaches the port to the pump and then makes the unit answer on that port, so every
        // exchange in the operations below is served by the scripted unit.
        port.attach(pump);
        unit.pump = &pump;
        unit.answerOn(port);
    }
    test::FakeClock clock;
    test::FakePump pump{clock};
    test::ScriptedPort port;
    test::ScriptedUnit unit;
    test::FakeDialogs dialogs;
    ModVelmora state;
    HeadlessControls controls{state, clock};
    Context ctx{state, controls, dialogs, port, pump, clock};
};

// Checks every control named by the slot table or the palette fields, then runs each operation end
// to end. Any control an operation reaches that the headless window lacks would show up in
// unknownControls.
TEST_F(HeadlessControlsTest, HoldsEveryControlTheOperationsReach) {
    for (const SlotBinding& binding : kSlotTable) {
        EXPECT_TRUE(controls.holds(binding.green)) << binding.green.str();
        EXPECT_TRUE(controls.holds(binding.yellow)) << binding.yellow.str();
    }
    for (const PaletteField& field : kPaletteFields)
        EXPECT_TRUE(controls.holds(field.control)) << field.control.str();

    const auto palette = std::filesystem::temp_directory_path() / "quarvo-headless-test.palette";
    // All answers are Yes, so every confirmation along the read, store, verify and palette chain
    // proceeds instead of stopping early.
    dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes,
                       Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes};
    ReadFromDevice(ctx);
    storeIntoDevice(ctx);
    Verify(ctx);
    storeInPalette(controls, dialogs, palette);
    readFromPalette(controls, dialogs, palette);
    cancelYellowArea(ctx);
    cancelGreenArea(ctx);
    // Twenty timer ticks let the indicator code touch its controls as well.
    for (int tick = 0; tick < 20; ++tick) timer1Tick(state, controls);
    std::filesystem::remove(palette);

    // The streamed detail is evaluated only when the set is non-empty, which is why dereferencing
    // begin() here cannot reach an empty set.
    EXPECT_TRUE(controls.unknownControls().empty())
        << "first unknown: " << *controls.unknownControls().begin();
    const auto texts = dialogs.texts();
    // The success text is expected among the shown dialogs after the store-then-verify round trip.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "VERIFY SUCEEDED !"), texts.end());
}

TEST_F(HeadlessControlsTest, PaletteLoadedHeadlessPacksIntoTheSlotTablesRecords) {
    PaletteRecord record;
    // Text fields get "f" plus their index, with two trailing blanks on every third index (for
    // example "f0  " and "f3  "), to show that trailing blanks pass unchanged into the padded
    // slot.
    for (std::size_t i = 0; i < record.size(); ++i) {
        switch (kPaletteFields[i].value) {
            case PaletteValue::Text:
                record[i] = "f" + std::to_string(i) + (i % 3 == 0 ? "  " : "");
                break;
            case PaletteValue::Colour:
                record[i] = "8421631";
                break;
            case PaletteValue::ListIndex:
                record[i] = "7";  // discarded: the lists keep today's date
                break;
        }
    }
    // "Haus Lindenhof, Ost" is split after ten characters: "Haus Linde" goes into the first
    // facility slot and "nhof, Ost" into the second.
    record[48] = "Haus Lindenhof, Ost";  // the facility name spans two slots
    record[64] = "Release\r\n";
    const auto palette = std::filesystem::temp_directory_path() / "quarvo-headless-pack.palette";
    std::ofstream(palette, std::ios::binary) << formatPaletteRecord(record);

    // The date is set before constructing fresh, so its date lists start at 2026-03-15. The
    // palette's list indices are discarded, so Month and Day pack as 3 and 15.
    clock.date = {2026, 3, 15};
    HeadlessControls fresh(state, clock);
    dialogs.answers = {Answer::Yes};
    readFromPalette(fresh, dialogs, palette);
    std::filesystem::remove(palette);
    // Packs the freshly loaded controls into state.Slots; each slot is then compared with its
    // expected text run through padToFieldLength.
    PackNewValues(state, fresh);

    // Maps a control back to its palette record value through the first Text-valued palette field
    // bound to it, and yields an empty string when none is.
    auto fieldOf = [&](const ControlId& control) -> std::string {
        for (std::size_t i = 0; i < kPaletteFieldCount; ++i)
            if (kPaletteFields[i].control == control &&
                kPaletteFields[i].value == PaletteValue::Text)
                return record[i];
        return {};
    };
    for (const SlotBinding& binding : kSlotTable) {
        std::string expected;
        switch (binding.kind) {
            case SlotKind::Text:
            case SlotKind::LightCaption:
                expected = fieldOf(binding.green);
                break;
            case SlotKind::FacilityFirst:
                expected = "Haus Linde";
                break;
            case SlotKind::FacilitySecond:
                expected = "nhof, Ost";
                break;
            case SlotKind::Year:
                expected = "0";  // 2026 is past the list
                break;
            case SlotKind::Month:
                expected = "3";
                break;
            case SlotKind::Day:
                expected = "15";
                break;
        }
        EXPECT_EQ(state.Slots[static_cast<std::size_t>(binding.slot)], padToFieldLength(expected))
            << "slot " << binding.slot;
    }
    EXPECT_TRUE(fresh.unknownControls().empty());
}

}  // namespace
}  // namespace quarvo
