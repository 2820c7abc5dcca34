// STORE in Palette and READ from Palette on a real file system, against a
// window of fake controls that starts as the program's own window does.

#include "files/palette/palette_operations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/editing/clear_areas.h"
#include "core/editing/field_rules.h"
#include "core/platform/serial_port.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "files/palette/palette_fields.h"
#include "scratch_folder.h"
#include "silent_port.h"

namespace quarvo {
namespace {

namespace fs = std::filesystem;
using test::FakeClock;
using test::FakeControls;
using test::FakeDialogs;

using test::readBytes;
using test::writeBytes;

// The window as the program opens it, on a given day.
struct Window {
    // The clock's date is set before runStartUpSequence is given the clock, so start-up fills the
    // date positions from that day. For example, the 15 March 2026 windows later show month index
    // 3 and date index 15. The initial content is applied first, so start-up works on the texts
    // the program begins with.
    explicit Window(CalendarDate today) {
        clock.date = today;
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
    }
    // The mode state start-up fills in; one test also hands it to cancelGreenArea through a
    // Context. Copying a Window copies all three members, which is how tests take a "before"
    // snapshot to compare with sameControls.
    ModVelmora state;
    FakeControls controls;
    FakeClock clock;
};

// A green area an installer might prepare: every row a little different, a
// facility name with a comma and a line break, a Windows-1252 letter.
void prepareGreenArea(Controls& c) {
    // The loop indexes this table and the next by input, so kInputs must not hold more than six
    // entries; the six entries give each of the six rows its own phone number.
    const char* phones[] = {"0612345678", "0622", "0633", "0644", "0655", "0666"};
    // A mix of 1 to 6, so each row has a different priority; they come back in this order as the
    // six fields after the Cancel phone number in kPreparedPalette.
    const char* prios[] = {"3", "5", "1", "2", "4", "6"};
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        c.setText(green(kInputs[i], RowField::PhNr1), phones[i]);
        c.setText(green(kInputs[i], RowField::Prio), prios[i]);
    }
    // Only the RED row gets a second phone number, a delay and a redial value; the other rows keep
    // what start-up gave them, which is why they store empty strings there.
    c.setText(green(Input::Red, RowField::PhNr2), "0201234567");
    c.setText(green(Input::Red, RowField::Delay), "5");
    c.setText(green(Input::Red, RowField::Redial2), "N");
    c.setText(green(Input::Red, RowField::Light), "R");
    // The light letter and its colour are set together; rows given no letter keep the start-up
    // colour, so three rows store the same number.
    c.setBackground(green(Input::Red, RowField::Light), colour::kLightRed);
    c.setText(green(Input::Bed, RowField::Light), "W");
    c.setBackground(green(Input::Bed, RowField::Light), colour::kLightWhite);
    // RF3 is the sixth row of the record: its "Y" and "B" appear in the last of the six row groups
    // of kPreparedPalette.
    c.setText(green(Input::RF3, RowField::Silent), "Y");
    c.setText(green(Input::RF3, RowField::Light), "B");
    c.setBackground(green(Input::RF3, RowField::Light), colour::kLightBlue);
    // The comma and the CR LF must survive storing, which they can only do inside a quoted field.
    c.setText(ctl::TxtNewFacilityName, "Linde, Wing B\r\nFl 2");
    c.setText(ctl::TxtNewRoomNr, "12");
    // A single byte above 0x7F, stored unchanged as one byte in kPreparedPalette.
    c.setText(ctl::TxtNewSerialNr, "SN-\xE9");
    c.setText(ctl::TxtMenuNewPhNr, "1234");
    c.setText(ctl::TxtActivitiesNewPhNr, "5678");
    // These three texts end up outside the rows: 1234 and 5678 follow the PC version field, and 10
    // follows the six priorities.
    c.setText(ctl::TxtMenuActivitiesNewDelay, "10");
}

// prepareGreenArea() on 5 November 2019, stored.
const std::string kPreparedPalette =
    "\"0612345678\",\"0201234567\",\"5\",\"Y\",\"N\",\"N\",\"R\",\"8421631\","
    "\"0622\",\"\",\"\",\"Y\",\"Y\",\"N\",\"W\",\"16777215\","
    "\"0633\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\",\"12648384\","
    "\"0644\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\",\"12648384\","
    "\"0655\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\",\"12648384\","
    "\"0666\",\"\",\"\",\"Y\",\"Y\",\"Y\",\"B\",\"16744576\","
    "\"Linde, Wing B\r\nFl 2\",\"12\",\"17\",\"11\",\"5\",\"SN-\xE9\","
    "\"VER_ORIR-3 \r\n \r\n       \r\n\",\"1234\",\"5678\","
    "\"3\",\"5\",\"1\",\"2\",\"4\",\"6\",\"10\",\"Release\r\n\"\r\n";

// Texts, captions and light colours of the green area, as the palette holds them.
void expectSameGreenArea(const Controls& actual, const Controls& expected) {
    // The walk follows the palette's field table. Only text and colour fields are compared; fields
    // of any other kind, such as the date positions, are skipped. That is why a read into a window
    // on another day can still match.
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        if (field.value == PaletteValue::Text) {
            // The control's name is streamed into the failure message so a mismatch names the
            // control rather than a loop index.
            EXPECT_EQ(actual.text(field.control), expected.text(field.control))
                << field.control.name();
        } else if (field.value == PaletteValue::Colour) {
            EXPECT_EQ(actual.background(field.control), expected.background(field.control))
                << field.control.name();
        }
    }
}

// Compares every attribute FakeControls records, name by name. Tests use it to prove a refused or
// declined operation changed nothing at all.
bool sameControls(const FakeControls& a, const FakeControls& b) {
    // The size check comes first because the loop walks only a. Equal sizes together with every
    // name of a being found in b mean both hold the same names.
    if (a.all().size() != b.all().size()) return false;
    for (const auto& [name, s] : a.all()) {
        const auto other = b.all().find(name);
        if (other == b.all().end()) return false;
        const test::ControlState& t = other->second;
        if (s.text != t.text || s.background != t.background || s.enabled != t.enabled ||
            s.visible != t.visible || s.left != t.left || s.index != t.index || s.tag != t.tag) {
            return false;
        }
    }
    return true;
}

// dir_ comes from ScratchFolder, which the base SetUp prepares before file_ is built from it.
class PaletteTest : public test::ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        // Only the path is set; no file is created, so each test writes its own starting bytes or
        // relies on none existing.
        file_ = dir_ / "palette_10";
    }

    // FakeDialogs hands out queued answers in order. A Yes is queued before the call so that the
    // store's confirmation question is answered and the store goes ahead.
    void store(Controls& controls, FakeDialogs& dialogs, const fs::path& file) {
        dialogs.answers.push_back(Answer::Yes);
        storeInPalette(controls, dialogs, file);
    }
    // Same as store: a Yes is queued so the read's question is accepted.
    void read(Controls& controls, FakeDialogs& dialogs, const fs::path& file) {
        dialogs.answers.push_back(Answer::Yes);
        readFromPalette(controls, dialogs, file);
    }

    fs::path file_;
};

TEST_F(PaletteTest, StoreAsksThenWritesTheKnownBytesAndSaysSo) {
    // The date kPreparedPalette was recorded on, so the date positions in the written bytes match
    // it.
    Window window({2019, 11, 5});
    prepareGreenArea(window.controls);
    FakeDialogs dialogs;
    store(window.controls, dialogs, file_);

    EXPECT_EQ(readBytes(file_), kPreparedPalette);
    // One box for the question and one saying the store happened; no other box may appear.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.shown[0].question);
    EXPECT_EQ(dialogs.shown[0].text, "          STORE in PALETTE.");
    EXPECT_EQ(dialogs.shown[0].title, "Store in Palette");
    // Yes is the default button of the question.
    EXPECT_EQ(dialogs.lastDefault, Answer::Yes);
    EXPECT_FALSE(dialogs.shown[1].question);
    EXPECT_EQ(dialogs.shown[1].text, " The Information has been STORED in the Palette");
    EXPECT_EQ(dialogs.shown[1].title, kAppTitle);
    // A successful store leaves no file named palette_10.new beside the palette.
    EXPECT_FALSE(fs::exists(dir_ / "palette_10.new"));
}

// What the unit's ten-character records would lose or change, the palette
// keeps as the controls hold it: trailing blanks, texts longer than a record
// and a facility name longer than its two, a light colour that is not its
// letter's, Windows-1252 letters, empty fields and the date positions.
TEST_F(PaletteTest, StoreWritesEachControlExactlyAsItStands) {
    // The 31st of a month, so that day number shows up in a date position of the stored record.
    Window window({2031, 1, 31});
    prepareGreenArea(window.controls);
    Controls& c = window.controls;
    // Trailing blanks and a text made only of blanks are written as they stand, not trimmed.
    c.setText(green(Input::Red, RowField::PhNr1), "0612 ");
    c.setText(green(Input::Red, RowField::PhNr2), "          ");
    c.setText(green(Input::Bed, RowField::PhNr1), "00496912345678");
    c.setText(green(Input::Bed, RowField::Light), "W ");
    // Only the colour is changed, not the letter. The Wired row, the third in the record, then
    // stores a different number from the rows left alone.
    c.setBackground(green(Input::Wired, RowField::Light), colour::kLightBlue);
    c.setText(green(Input::RF1, RowField::Delay), "");
    c.setText(ctl::TxtNewFacilityName, "Z\xFCrich \xC4rztehaus Sonnenberg \x80");
    c.setText(ctl::TxtNewRoomNr, " ");
    c.setText(ctl::TxtPCSoftVersion, "V\xE9 ");
    // The month's position is set to 0, and the record holds "0" at that spot.
    c.setIndex(ctl::ComboNewMonth, 0);
    FakeDialogs dialogs;
    store(window.controls, dialogs, file_);

    EXPECT_EQ(readBytes(file_),
              "\"0612 \",\"          \",\"5\",\"Y\",\"N\",\"N\",\"R\",\"8421631\","
              "\"00496912345678\",\"\",\"\",\"Y\",\"Y\",\"N\",\"W \",\"16777215\","
              "\"0633\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\",\"16744576\","
              "\"0644\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\",\"12648384\","
              "\"0655\",\"\",\"\",\"Y\",\"Y\",\"N\",\"\",\"12648384\","
              "\"0666\",\"\",\"\",\"Y\",\"Y\",\"Y\",\"B\",\"16744576\","
              "\"Z\xFCrich \xC4rztehaus Sonnenberg \x80\",\" \",\"0\",\"0\",\"31\",\"SN-\xE9\","
              "\"V\xE9 \",\"1234\",\"5678\","
              "\"3\",\"5\",\"1\",\"2\",\"4\",\"6\",\"10\",\"Release\r\n\"\r\n");
}

TEST_F(PaletteTest, ReadFillsAFreshWindowAndLeavesTheDatesAlone) {
    // The file is written directly, so this test of reading does not depend on storing.
    writeBytes(file_, kPreparedPalette);
    // A window prepared the same way as the file's content serves as the expected green area.
    Window source({2019, 11, 5});
    prepareGreenArea(source.controls);

    Window fresh({2026, 3, 15});
    // A second fresh window on the same day is the reference for everything a read must not touch.
    const Window untouched({2026, 3, 15});
    FakeDialogs dialogs;
    read(fresh.controls, dialogs, file_);

    expectSameGreenArea(fresh.controls, source.controls);
    // The date positions keep what start-up set for 15 March 2026, not the 2019 date held in the
    // file.
    EXPECT_EQ(fresh.controls.index(ctl::ComboNewYear), 0);
    EXPECT_EQ(fresh.controls.index(ctl::ComboNewMonth), 3);
    EXPECT_EQ(fresh.controls.index(ctl::ComboNewDate), 15);
    // Nothing beyond the green area changes (yellow area, buttons, status line).
    for (const auto& [name, state] : untouched.controls.all()) {
        // Controls named with "New", and the PC version field, are the ones the read may change.
        // Every other control must keep its start-up text.
        if (name.find("New") == std::string::npos && name != "TxtPCSoftVersion") {
            EXPECT_EQ(fresh.controls.all().at(name).text, state.text) << name;
        }
    }
    // A read that succeeds with no marked fields shows no closing box, unlike a store.
    ASSERT_EQ(dialogs.shown.size(), 1u);  // the question alone
    EXPECT_EQ(dialogs.shown[0].text, "           READ from PALETTE");
    EXPECT_EQ(dialogs.shown[0].title, "Read Palette");
    EXPECT_EQ(dialogs.lastDefault, Answer::Yes);
}

TEST_F(PaletteTest, StartUpWindowComesBackWithItsLineBreaks) {
    Window startUp({2026, 3, 15});
    FakeDialogs dialogs;
    // The start-up window is stored unedited; some of its start texts contain line breaks.
    store(startUp.controls, dialogs, file_);

    Window other({2026, 3, 15});
    prepareGreenArea(other.controls);
    // The PC version is cleared, so the test can only pass if the read puts the start text back.
    other.controls.setText(ctl::TxtPCSoftVersion, "");
    read(other.controls, dialogs, file_);

    expectSameGreenArea(other.controls, startUp.controls);
    EXPECT_EQ(other.controls.text(ctl::TxtPCSoftVersion), kPcSoftVersionStartText);
    EXPECT_EQ(other.controls.text(ctl::TxtCancelNewPhNr), kCancelStartText);
}

TEST_F(PaletteTest, RoundTripsKeepWhatTheAreaHeld) {
    struct Case {
        const char* name;
        void (*edit)(Controls&);
        // Cases that give only a name and an edit take this default, and expect the extra box that
        // counts marked fields.
        bool marked = true;  // values the window would not take: loaded, marked, and said
    };
    const Case cases[] = {
        {"comma and line break in the facility name",
         [](Controls& c) { c.setText(ctl::TxtNewFacilityName, "A, B\r\nC, D"); }, false},
        {"comma in the serial number", [](Controls& c) { c.setText(ctl::TxtNewSerialNr, "12,34"); },
         false},
        {"every text empty",
         [](Controls& c) {
             // Only text fields are emptied; colour fields keep their numbers, because a colour
             // field must hold a number to be read back.
             for (const PaletteField& f : kPaletteFields) {
                 if (f.value == PaletteValue::Text) c.setText(f.control, "");
             }
         }},
        {"captions outside their cycles",
         [](Controls& c) {
             c.setText(green(Input::Wired, RowField::Silent), "X");
             c.setText(green(Input::RF2, RowField::Prio), "7");
             c.setText(green(Input::RF1, RowField::Light), "Q");
             // A colour of 0 is at the low end of what a colour field accepts.
             c.setBackground(green(Input::RF1, RowField::Light), 0);
         }},
        {"leading blanks and line breaks",
         [](Controls& c) {
             c.setText(ctl::TxtNewRoomNr, "  \r\n 7");
             c.setText(ctl::TxtMenuNewPhNr, "\r\n");
         }},
    };
    // Each case stores into the same file_, so every store must replace what the previous case
    // left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window source({2019, 11, 5});
        prepareGreenArea(source.controls);
        c.edit(source.controls);
        FakeDialogs dialogs;
        store(source.controls, dialogs, file_);

        Window target({2026, 3, 15});
        // The same dialogs object is used for store and read, so shown counts the boxes of both
        // operations together.
        read(target.controls, dialogs, file_);
        expectSameGreenArea(target.controls, source.controls);
        // store question, stored, read question, and the box that counts the marks
        EXPECT_EQ(dialogs.shown.size(), c.marked ? 4u : 3u);
    }
}

TEST_F(PaletteTest, ReadTakesTheFirst65FieldsOfALongerFile) {
    std::string longer = kPreparedPalette;
    // Two extra fields go into the first record, just before its closing CR LF (size() - 2).
    longer.insert(longer.size() - 2, ",\"extra\",\"16777215\"");
    longer += "\"a second record\",\"x\"\r\n";
    // 2 << 20 is 2097152 bytes with no separator. Scanned as a field, it would pass the 65536-byte
    // field limit. The read still succeeds, so the reader stops after field 65.
    longer += std::string(2 << 20, 'x');  // far more than a palette, and no separator
    writeBytes(file_, longer);
    Window source({2019, 11, 5});
    prepareGreenArea(source.controls);

    Window target({2026, 3, 15});
    FakeDialogs dialogs;
    read(target.controls, dialogs, file_);
    expectSameGreenArea(target.controls, source.controls);
}

TEST_F(PaletteTest, ReadRefillsThePcVersionAfterCancelGreenArea) {
    Window window({2026, 3, 15});
    FakeDialogs dialogs;
    store(window.controls, dialogs, file_);

    // The port and pump are only needed to build the Context that cancelGreenArea takes.
    test::SilentPort port;
    test::FakePump pump(window.clock);
    Context ctx{window.state, window.controls, dialogs, port, pump, window.clock};
    // A Yes is queued to answer cancelGreenArea's confirmation.
    dialogs.answers.push_back(Answer::Yes);
    cancelGreenArea(ctx);
    // The test requires that the cancel empties the PC version; otherwise the check after the read
    // would prove nothing.
    ASSERT_EQ(window.controls.text(ctl::TxtPCSoftVersion), "");

    read(window.controls, dialogs, file_);
    EXPECT_EQ(window.controls.text(ctl::TxtPCSoftVersion), kPcSoftVersionStartText);
    EXPECT_EQ(window.controls.text(ctl::TxtCancelNewPhNr), kCancelStartText);
}

TEST_F(PaletteTest, NoToEitherQuestionChangesNothing) {
    // The file holds bytes that are not a palette, so they can only stay as they are if the store
    // never writes. A read would fail on them, and a failed read shows an extra box.
    writeBytes(file_, "old palette");
    Window window({2019, 11, 5});
    prepareGreenArea(window.controls);
    // A copy of the whole window, taken before either call, for sameControls.
    const Window before = window;
    FakeDialogs dialogs;
    // One No per question, taken in order: first the store's, then the read's.
    dialogs.answers = {Answer::No, Answer::No};

    storeInPalette(window.controls, dialogs, file_);
    readFromPalette(window.controls, dialogs, file_);

    EXPECT_EQ(readBytes(file_), "old palette");
    EXPECT_TRUE(sameControls(window.controls, before.controls));
    // Exactly the two questions: no failure box and no confirmation.
    EXPECT_EQ(dialogs.shown.size(), 2u);
}

TEST_F(PaletteTest, StoreReplacesAnOlderPalette) {
    // An old file longer than the new record. After storing, the file equals the record exactly,
    // so no tail of the old bytes remains.
    writeBytes(file_, std::string(5000, 'x'));
    Window window({2019, 11, 5});
    prepareGreenArea(window.controls);
    FakeDialogs dialogs;
    store(window.controls, dialogs, file_);
    EXPECT_EQ(readBytes(file_), kPreparedPalette);
}

// A store that cannot finish leaves the old palette and says where and why.
TEST_F(PaletteTest, FailedStoreKeepsTheOldPaletteAndSaysWhy) {
    struct Case {
        const char* name;
        fs::path file;
        std::string reasonPart;
    };
    // A regular file used as if it were a folder, so the palette path below it cannot be created.
    const fs::path notAFolder = dir_ / "regular";
    writeBytes(notAFolder, "a file, not a folder");
    // A folder stands where the palette file should go; the file inside it shows afterwards that
    // the folder was not emptied or removed.
    const fs::path folderInTheWay = dir_ / "busy" / "palette_10";
    fs::create_directories(folderInTheWay);
    writeBytes(folderInTheWay / "keep", "kept");
#ifdef _WIN32
    // Windows words its reasons its own way, and in the user's language: the
    // step that failed is what is checked there.
    const Case cases[] = {
        {"parent is a regular file", notAFolder / "palette_10", "cannot write"},
        {"palette_10 is a folder", folderInTheWay, "cannot replace"},
        {"folder missing", dir_ / "missing" / "palette_10", "cannot write"},
    };
#else
    // Here the reason shown is the system's own error text.
    const Case cases[] = {
        {"parent is a regular file", notAFolder / "palette_10", "Not a directory"},
        {"palette_10 is a folder", folderInTheWay, "directory"},
        {"folder missing", dir_ / "missing" / "palette_10", "No such file or directory"},
    };
#endif
    // Each case gets a fresh window and fresh dialogs, so the box count belongs to that case
    // alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window window({2019, 11, 5});
        FakeDialogs dialogs;
        store(window.controls, dialogs, c.file);

        ASSERT_EQ(dialogs.shown.size(), 2u);
        const test::ShownBox& box = dialogs.shown[1];
        EXPECT_EQ(box.title, "Store in Palette");
        // The box names the exact path the store tried to write.
        EXPECT_NE(box.text.find(c.file.string()), std::string::npos) << box.text;
        EXPECT_NE(box.text.find(c.reasonPart), std::string::npos) << box.text;
        EXPECT_NE(box.text.find("previous palette is unchanged"), std::string::npos);
        const std::vector<std::string> texts = dialogs.texts();
        // The success text must appear in no box, not just be absent from the second one.
        EXPECT_EQ(std::find(texts.begin(), texts.end(), kPaletteStoredText), texts.end());
    }
    // After all cases, the files and folders placed in the way are all as they were.
    EXPECT_EQ(readBytes(notAFolder), "a file, not a folder");
    EXPECT_TRUE(fs::is_directory(folderInTheWay));
    EXPECT_EQ(readBytes(folderInTheWay / "keep"), "kept");
    EXPECT_FALSE(fs::exists(dir_ / "busy" / "palette_10.new"));
}

TEST_F(PaletteTest, DoubleQuoteIsRefusedNamingTheFieldAndNothingIsWritten) {
    // A valid palette already exists, so the test can show that it survives.
    writeBytes(file_, kPreparedPalette);
    Window window({2019, 11, 5});
    // Records are written with every field quoted and no escaping, so a double quote inside a text
    // could not be read back. The comma in this value is harmless.
    window.controls.setText(ctl::TxtNewSerialNr, "SN\"12,3");
    FakeDialogs dialogs;
    store(window.controls, dialogs, file_);

    // Neither the palette nor a palette_10.new file is written.
    EXPECT_EQ(readBytes(file_), kPreparedPalette);
    EXPECT_FALSE(fs::exists(dir_ / "palette_10.new"));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // The refusal names the field by its label, not by its position.
    EXPECT_NE(dialogs.shown[1].text.find("serial number"), std::string::npos);
    EXPECT_NE(dialogs.shown[1].text.find("Nothing was stored"), std::string::npos);
}

// A read that cannot take in the whole record changes nothing and says why.
TEST_F(PaletteTest, FailedReadLeavesTheGreenAreaAndSaysWhy) {
    std::string withBadColour = kPreparedPalette;
    // The 9 is the length of "\"8421631\"": seven digits plus two quotes, so exactly the first
    // colour field is replaced.
    withBadColour.replace(withBadColour.find("\"8421631\""), 9, "\"abc\"");
    std::string sixtyFour = kPreparedPalette;
    // Cutting at the last ",\"Release" drops the 65th field, and the CR LF added after it ends the
    // record after 64 fields.
    sixtyFour.erase(sixtyFour.rfind(",\"Release"));
    sixtyFour += "\r\n";

    struct Case {
        const char* name;
        std::string bytes;  // empty: no file at all
        std::string reasonPart;
    };
    // Reasons come from the parse error: the field count, the field number with its label and
    // value, or the field-length limit of 65536 bytes that 70000 unbroken bytes pass.
    const Case cases[] = {
        {"no file", "", "No such file or directory"},
        {"64 fields", sixtyFour, "only 64 of the 65 fields"},
        {"colour abc", withBadColour, "field 8 (RED button light colour) is \"abc\""},
        {"a field without end", std::string(70000, 'x'),
         "field 1 (RED button phone number 1) is longer than 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no file, so the "no file" case finds none and the others find only
        // their own bytes.
        fs::remove(file_);
        if (!c.bytes.empty()) writeBytes(file_, c.bytes);
        Window window({2026, 3, 15});
        // The snapshot is taken before the read, so any change the read makes shows up in
        // sameControls.
        const Window before = window;
        FakeDialogs dialogs;
        read(window.controls, dialogs, file_);

        EXPECT_TRUE(sameControls(window.controls, before.controls));
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].title, "Read Palette");
        EXPECT_NE(dialogs.shown[1].text.find(file_.string()), std::string::npos);
        EXPECT_NE(dialogs.shown[1].text.find(c.reasonPart), std::string::npos)
            << dialogs.shown[1].text;
        EXPECT_NE(dialogs.shown[1].text.find("green area is unchanged"), std::string::npos);
    }
}

TEST_F(PaletteTest, ReadOfAFolderFailsPlainly) {
    // The palette path is a folder, which exists but cannot be read as a file.
    fs::create_directory(file_);
    Window window({2026, 3, 15});
    const Window before = window;
    FakeDialogs dialogs;
    read(window.controls, dialogs, file_);
    EXPECT_TRUE(sameControls(window.controls, before.controls));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // The message here is a fixed phrase rather than a system error text.
    EXPECT_NE(dialogs.shown[1].text.find("could not be read"), std::string::npos);
}

}  // namespace
}  // namespace quarvo

namespace quarvo {
namespace {

// kPreparedPalette with one field (0-based) holding `value`.
std::string preparedWith(std::size_t field, const std::string& value) {
    // The known record is parsed, one field is replaced, and the result is formatted again, so the
    // file carries the writer's quoting. The parse result is not checked, because kPreparedPalette
    // is a valid record.
    PaletteRecord record = parsePaletteRecord(kPreparedPalette).record;
    record[field] = value;
    return formatPaletteRecord(record);
}

// The same as a text editor saves it in UTF-8: no Windows-1252 byte left.
std::string utf8PreparedWith(std::size_t field, const std::string& value) {
    PaletteRecord record = parsePaletteRecord(kPreparedPalette).record;
    // Field index 53, the serial number, is the only field of kPreparedPalette holding a byte
    // above 0x7F. Replacing it leaves a file with no Windows-1252 byte, so the field under test
    // decides how the file is read.
    record[53] = "SN-1";
    record[field] = value;
    return formatPaletteRecord(record);
}

struct BadField {
    std::size_t field;  // 0-based
    std::string value;
    ControlId marked;
    std::string named;  // in the refusal: field, label, value
};

// gtest uses this to print a parameter; the field is shown 1-based, as the refusals number it.
void PrintTo(const BadField& c, std::ostream* os) {
    *os << "field " << c.field + 1 << " = " << ::testing::PrintToString(c.value);
}

// The PaletteTest fixture with a BadField parameter, so each row gets its own scratch folder and
// palette path.
class BadPalettes : public PaletteTest, public ::testing::WithParamInterface<BadField> {};

// The window loads the file and marks the field; quarvo-cli's refusal loads
// nothing and names the file, the field and the value.
TEST_P(BadPalettes, AreMarkedInTheWindowAndRefusedOtherwise) {
    const BadField& bad = GetParam();
    writeBytes(file_, preparedWith(bad.field, bad.value));

    Window window({2026, 3, 15});
    FakeDialogs dialogs;
    // Only the question takes an answer; the second box just reports the marked field.
    dialogs.answers = {Answer::Yes};
    // With the default handling, a value breaking a rule does not stop the read: it completes, and
    // the value is loaded and marked.
    EXPECT_TRUE(readFromPalette(window.controls, dialogs, file_).isDone());
    EXPECT_NE(window.controls.mark(bad.marked), "");
    EXPECT_NE(window.controls.mark(bad.marked).find("STORE into Device refuses"),
              std::string::npos);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // The closing box counts the marked fields; one bad value gives "1 field".
    EXPECT_NE(dialogs.shown[1].text.find("1 field of it holds a value"), std::string::npos)
        << dialogs.shown[1].text;

    Window refusing({2026, 3, 15});
    const Window before = refusing;
    FakeDialogs cli;
    cli.answers = {Answer::Yes};
    // With RuleBreaks::Refuse, the same file is refused as a whole: the cause is RefusedValues and
    // no control changes.
    const OperationOutcome refused =
        readFromPalette(refusing.controls, cli, file_, RuleBreaks::Refuse);
    EXPECT_EQ(refused.cause, FailureCause::RefusedValues);
    EXPECT_TRUE(sameControls(refusing.controls, before.controls));
    ASSERT_EQ(cli.shown.size(), 2u);
    EXPECT_NE(cli.shown[1].text.find(file_.string()), std::string::npos);
    EXPECT_NE(cli.shown[1].text.find(bad.named), std::string::npos) << cli.shown[1].text;
}

// Each row gives a 0-based index and a message with the 1-based number. For example, index 57 is
// "field 58 (RED button priority)", and its "7" is outside the "1" to "6" rule.
INSTANTIATE_TEST_SUITE_P(
    OneRowPerRule, BadPalettes,
    ::testing::Values(
        BadField{0, "06-ABC-7", green(Input::Red, RowField::PhNr1),
                 "field 1 (RED button phone number 1): \"06-ABC-7\" (rule: digits only"},
        BadField{2, "123", green(Input::Red, RowField::Delay),
                 "field 3 (RED button delay): \"123\""},
        BadField{3, "X", green(Input::Red, RowField::Redial1),
                 "\"X\" (rule: \"Y\", \"N\" or empty)"},
        BadField{14, "Q", green(Input::Bed, RowField::Light),
                 "field 15 (BED button light): \"Q\" (rule: \"W\", \"R\", \"B\" or empty)"},
        BadField{15, "8421631", green(Input::Bed, RowField::Light),
                 "field 16 (BED button light colour): \"8421631\""},
        BadField{48, "Seniorenheim am Sonnenhang", ctl::TxtNewFacilityName,
                 "(rule: at most 20 characters"},
        BadField{53, "QV-12345678", ctl::TxtNewSerialNr, "field 54 (serial number)"},
        BadField{57, "7", green(Input::Red, RowField::Prio),
                 "field 58 (RED button priority): \"7\" (rule: \"1\" to \"6\")"},
        BadField{64, "Release", ctl::TxtCancelNewPhNr, "field 65 (Cancel phone number)"}));

TEST_F(PaletteTest, AStoreIntoTheUnitRefusesAMarkedFieldUntilItIsCorrected) {
    // The window's own STORE is checked in the core; here only that what a
    // marked load leaves in the window is what that check finds.
    writeBytes(file_, preparedWith(57, "7"));
    Window window({2026, 3, 15});
    FakeDialogs dialogs;
    read(window.controls, dialogs, file_);
    // The check that STORE into the unit uses finds the one marked field and reports it by its
    // label.
    std::vector<FieldRuleBreak> breaks = greenAreaRuleBreaks(window.controls);
    ASSERT_EQ(breaks.size(), 1u);
    EXPECT_EQ(greenFieldName(breaks[0].control), "RED button priority");
    // Once the value is corrected to one the rule allows, no rule break remains.
    window.controls.setText(green(Input::Red, RowField::Prio), "1");
    EXPECT_TRUE(greenAreaRuleBreaks(window.controls).empty());
}

TEST_F(PaletteTest, Utf8TextReachesTheGreenAreaInTheUnitsCodePage) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string facility;  // empty: refused
        std::string reason;
    };
    // The expected facility shows the single byte the window holds for each UTF-8 character. A
    // character with no such byte makes the whole read refused, and the reason gives its code
    // point.
    const Case cases[] = {
        {"UTF-8 umlaut", utf8PreparedWith(48, "Haus M\xC3\xBCller"), "Haus M\xFCller", ""},
        {"UTF-8 euro sign", utf8PreparedWith(48, "Kasse \xE2\x82\xAC"), "Kasse \x80", ""},
        {"byte-order mark", "\xEF\xBB\xBF" + utf8PreparedWith(48, "M\xC3\xBCller"), "M\xFCller",
         ""},
        {"a character the unit lacks", utf8PreparedWith(48, "Haus \xE2\x86\x92 Ost"), "",
         "field 49 (facility name) holds the character U+2192"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file_, c.bytes);
        Window window({2026, 3, 15});
        const Window before = window;
        FakeDialogs dialogs;
        read(window.controls, dialogs, file_);
        // In the accepted cases, the other fields arrive unchanged, and only the question box is
        // shown.
        if (!c.facility.empty()) {
            EXPECT_EQ(window.controls.text(ctl::TxtNewFacilityName), c.facility);
            EXPECT_EQ(window.controls.text(green(Input::Red, RowField::PhNr1)), "0612345678");
            EXPECT_EQ(window.controls.text(ctl::TxtNewSerialNr), "SN-1");
            EXPECT_EQ(dialogs.shown.size(), 1u);
        } else {
            // A refused read changes no control and shows a second box with the reason.
            EXPECT_TRUE(sameControls(window.controls, before.controls));
            ASSERT_EQ(dialogs.shown.size(), 2u);
            EXPECT_NE(dialogs.shown[1].text.find(c.reason), std::string::npos)
                << dialogs.shown[1].text;
        }
    }
}

}  // namespace
}  // namespace quarvo
