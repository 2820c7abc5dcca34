// A palette file as the slots `diff` compares, taken straight from the
// checked file, against the way through a green area it stands for: the file
// loaded into headless controls as READ from Palette loads it, its date
// selected, then packed. Refusals end the same, with the same boxes.

#include "cli/device_session/palette_slots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/params/parameter_set_ops.h"
#include "core/platform/headless_controls.h"
#include "fake_clock.h"
#include "files/palette/palette_date.h"
#include "files/palette/palette_fields.h"
#include "files/palette/palette_operations.h"
#include "files/palette/palette_record.h"
#include "scratch_folder.h"
#include "test_terminal.h"

namespace quarvo::cli {
namespace {

namespace fs = std::filesystem;

// fieldOf returns the index in kPaletteFields of the field bound to control, passing over Colour
// entries. Because of this, a light's letter field is found rather than its colour, and that
// colour sits at the next index (see the RF3 light). It throws if no field matches, which ends the
// test.
std::size_t fieldOf(const ControlId& control) {
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i)
        if (kPaletteFields[i].control == control && kPaletteFields[i].value != PaletteValue::Colour)
            return i;
    throw "no such palette field";
}

// What one way made of a file, and every box it said on the way.
struct Taken {
    OperationOutcome outcome;
    // slots stays default-constructed unless the operation ended done.
    ParameterSet slots{};
    // Everything the test terminal showed during one way is kept here, so that both ways must show
    // the same boxes word for word.
    std::string said;
};

// The reference way reads the file into headless controls with rule breaks refused, then selects
// the file's date. If selectPaletteDate returns false, a done read becomes a FileProblem failure.
// Only a done outcome is packed, into a fresh ModVelmora, so the slots come from the controls
// alone.
Taken throughGreenArea(const fs::path& file) {
    TestTerminal terminal;
    TerminalDialogs dialogs(false, terminal.in(), terminal.out(), false);
    TerminalDialogs::Consent asked(dialogs, kReadPaletteQuestion);
    test::FakeClock clock;
    // The fixed date lies in a different year from the file's "17", so slot 37 shows which of the
    // two dates was packed.
    clock.date = {2026, 12, 14};
    ModVelmora state;
    HeadlessControls controls(state, clock);
    Taken taken;
    // With RuleBreaks::Refuse a rule break ends the read, which is what the refusal rows below
    // expect of both ways.
    taken.outcome = readFromPalette(controls, dialogs, file, RuleBreaks::Refuse);
    if (taken.outcome.isDone() && !selectPaletteDate(controls, dialogs, file))
        taken.outcome = OperationOutcome::failed(FailureCause::FileProblem);
    if (taken.outcome.isDone()) {
        ModVelmora packed;
        PackNewValues(packed, controls);
        taken.slots = packed.Slots;
    }
    taken.said = terminal.shown();
    return taken;
}

// paletteFileSlots reads the file with dialogs on a terminal of its own. Its outcome, records and
// shown text are compared one for one with the reference.
Taken straightFromTheFile(const fs::path& file) {
    TestTerminal terminal;
    TerminalDialogs dialogs(false, terminal.in(), terminal.out(), false);
    const PaletteSlots palette = paletteFileSlots(file, dialogs);
    return {palette.outcome, palette.records, terminal.shown()};
}

using PaletteSlotsTest = test::ScratchFolder;

TEST_F(PaletteSlotsTest, TheFileGivesTheSlotsItsGreenAreaPacksAndRefusesAlike) {
    // A palette the window would take: Windows-1252 letters, blanks at the
    // end of a value, empty fields, a light with its colour, a date.
    PaletteRecord plain;
    // Every colour field gets the green-area colour and every green Prio field gets "6". Fields
    // not set here or below keep the record's default.
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        if (field.value == PaletteValue::Colour) plain[i] = std::to_string(colour::kGreenArea);
        if (field.input && field.control == green(*field.input, RowField::Prio)) plain[i] = "6";
    }
    plain[fieldOf(green(Input::Red, RowField::PhNr1))] = "0612345678";
    plain[fieldOf(green(Input::Red, RowField::PhNr2))] = "0201 ";
    plain[fieldOf(green(Input::Bed, RowField::Redial1))] = "Y";
    plain[fieldOf(green(Input::Bed, RowField::Silent))] = "N";
    plain[fieldOf(green(Input::Wired, RowField::Prio))] = "3";
    plain[fieldOf(green(Input::RF3, RowField::Light))] = "B";
    // The light "B" needs its colour in the following field, so the two are set together.
    plain[fieldOf(green(Input::RF3, RowField::Light)) + 1] = std::to_string(colour::kLightBlue);
    plain[fieldOf(ctl::TxtNewFacilityName)] = "Z\xFCrich \xC4rztehaus";
    plain[fieldOf(ctl::TxtNewRoomNr)] = "0214";
    plain[fieldOf(ctl::TxtNewSerialNr)] = "SN\xE9";
    plain[fieldOf(ctl::TxtPCSoftVersion)] = "VER_ORIR-3 \r\n";
    plain[fieldOf(ctl::TxtCancelNewPhNr)] = "Release\r\n";
    plain[fieldOf(ctl::ComboNewYear)] = "17";
    plain[fieldOf(ctl::ComboNewMonth)] = " 2";
    plain[fieldOf(ctl::ComboNewDate)] = "0";

    // with copies plain, replaces one field and formats the result as file bytes. Each refusal row
    // therefore breaks exactly one field of a palette that is otherwise accepted.
    auto with = [&](const ControlId& control, const std::string& value) {
        PaletteRecord changed = plain;
        changed[fieldOf(control)] = value;
        return formatPaletteRecord(changed);
    };
    // This is the same record with its non-ASCII text fields in UTF-8; its case adds a byte-order
    // mark in front.
    PaletteRecord utf8 = plain;
    utf8[fieldOf(ctl::TxtNewFacilityName)] = "Z\xC3\xBCrich \xC3\x84rztehaus";
    utf8[fieldOf(ctl::TxtNewSerialNr)] = "SN\xC3\xA9";
    const struct {
        const char* name;
        std::string bytes;  // empty: no file
        bool done;
    } cases[] = {
        {"Windows-1252", formatPaletteRecord(plain), true},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + formatPaletteRecord(utf8), true},
        {"a year outside its list", with(ctl::ComboNewYear, "99"), false},
        {"no date position", with(ctl::ComboNewDate, "Date"), false},
        {"a letter in a phone number", with(green(Input::Bed, RowField::PhNr1), "06-ABC"), false},
        {"a character the unit lacks", with(ctl::TxtNewRoomNr, "\xE2\x82\xAC\xE2\x98\x83"), false},
        {"too few fields", "\"0612345678\",\"\"\r\n", false},
        {"no file", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_ / "room.pal";
        // The file is removed before each case so that "no file" finds nothing and no case reads
        // what the last one wrote.
        fs::remove(file);
        if (!c.bytes.empty()) test::writeBytes(file, c.bytes);

        const Taken expected = throughGreenArea(file);
        const Taken taken = straightFromTheFile(file);
        // The reference is checked against the row's expectation first, so a wrong reference stops
        // the case before the two ways are compared.
        ASSERT_EQ(expected.outcome.isDone(), c.done) << expected.said;
        EXPECT_EQ(taken.outcome.isDone(), expected.outcome.isDone());
        EXPECT_EQ(taken.outcome.cause, expected.outcome.cause);
        EXPECT_EQ(taken.said, expected.said);
        EXPECT_EQ(taken.slots, expected.slots);
        if (c.done) {
            // Slot 37 holds the year blank-padded to 10 characters.
            EXPECT_EQ(taken.slots[37], "17        ");  // the file's date, not today's
        }
    }
}

}  // namespace
}  // namespace quarvo::cli
