// READ from Device against a scripted unit: every path ends with the buttons
// enabled again and the indicators at rest.

#include "core/device/read_from_device.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/params/slot_table.h"
#include "link_test_world.h"

namespace quarvo::test {
namespace {

// The PC version text as SetUp puts it into TxtPCSoftVersion, with blanks and line breaks after
// the version; the cases that check the version expect the device field to read kV afterwards.
const std::string kPcStart = "VER_ORIR-3 \r\n \r\n       \r\n";
// A marker placed in every yellow field and in TxtDeviceSoftVersion, so a check can tell a field
// the READ wrote from one it left alone.
const std::string kOld = "(as before)";
// A short alias so the moreAfterTheTerminator case can append bytes after a second terminator
// record.
const std::string T = kTerminatorRecord;

// Records the order in which buttons are enabled, and every status text.
class RecordingControls : public FakeControls {
  public:
    // Only calls that enable a control are recorded; disabling passes through unrecorded, so
    // enabledOrder ends with the final re-enabling that expectCommonEnd compares.
    void setEnabled(const ControlId& id, bool e) override {
        if (e) enabledOrder.push_back(id.str());
        FakeControls::setEnabled(id, e);
    }
    // Every text given to the status label is kept, empty ones included, so the step-by-step test
    // can compare the whole sequence in order.
    void setText(const ControlId& id, const std::string& t) override {
        if (id == ctl::LabelStatus) statusTexts.push_back(t);
        FakeControls::setText(id, t);
    }
    std::vector<std::string> enabledOrder;
    std::vector<std::string> statusTexts;
};

// The using-declarations make the world's members public, because the cases' setUp lambdas take a
// ReadFromDeviceTest& from outside the class and change unit, port and pump through it.
class ReadFromDeviceTest : public LinkWorldOf<RecordingControls> {
  public:
    using LinkWorldOf::port;
    using LinkWorldOf::pump;
    using LinkWorldOf::state;
    using LinkWorldOf::unit;

  protected:
    // The starting values let a check see what moved: the yellow fields hold kOld, the green hand
    // sits at 7680 and the yellow one at 5880, which expectCommonEnd expects to have become 5760.
    void SetUp() override {
        LinkWorldOf::SetUp();
        controls.setText(ctl::TxtPCSoftVersion, kPcStart);
        controls.setText(ctl::TxtDeviceSoftVersion, kOld);
        for (const SlotBinding& b : kSlotTable) controls.setText(b.yellow, kOld);
        controls.setLeft(ctl::ImgGreenHand, 7680);
        controls.setLeft(ctl::ImgYellowHand, 5880);
    }

    // Only Text and LightCaption slots are compared, and slots count from 1 while unit.records
    // counts from 0. Slots of other kinds are skipped whatever their fields show.
    bool yellowShowsRecords() const {
        for (const SlotBinding& b : kSlotTable) {
            if (b.kind != SlotKind::Text && b.kind != SlotKind::LightCaption) continue;
            if (controls.text(b.yellow) != unit.records[b.slot - 1]) return false;
        }
        return true;
    }
    // Unlike yellowShowsRecords, this checks the yellow field of every slot in the table, of any
    // kind.
    bool yellowUnchanged() const {
        for (const SlotBinding& b : kSlotTable)
            if (controls.text(b.yellow) != kOld) return false;
        return true;
    }

    // The checks every ending must pass, success or failure: empty status, both flags off, each
    // operation button enabled, and every indicator visible with the yellow hand back at rest.
    void expectCommonEnd() {
        EXPECT_EQ(controls.text(ctl::LabelStatus), "");
        EXPECT_FALSE(state.ReadChainActive);
        EXPECT_FALSE(state.YellowHandActive);
        for (const ControlId& id : ctl::kOperationButtonsEnableOrder)
            EXPECT_TRUE(controls.enabled(id)) << id.str();
        // Guards the end() - 8 below: with fewer than eight recorded enables the iterator would
        // run before begin().
        ASSERT_GE(controls.enabledOrder.size(), 8u);
        const std::vector<std::string> lastEight(controls.enabledOrder.end() - 8,
                                                 controls.enabledOrder.end());
        std::vector<std::string> order;
        for (const ControlId& id : ctl::kOperationButtonsEnableOrder) order.push_back(id.str());
        EXPECT_EQ(lastEight, order);
        for (const ControlId& id :
             {ctl::ImgYellowHand, ctl::ShapeYellow, ctl::ImgGreenHand, ctl::ShapeGreen})
            EXPECT_TRUE(controls.visible(id)) << id.str();
        for (int i = 0; i < ctl::kChainLength; ++i) {
            EXPECT_TRUE(controls.visible(ctl::PictureReadDevice(i)));
            EXPECT_TRUE(controls.visible(ctl::PictureStoreInDevice(i)));
        }
        EXPECT_EQ(controls.left(ctl::ImgYellowHand), 5760);
        EXPECT_EQ(controls.left(ctl::ImgGreenHand), 7680);  // the green hand stays where it was
        // The flag is cleared on every path, so a read that skipped the version check does not let
        // the next one skip it too.
        EXPECT_FALSE(state.VersionChecked);
    }
};

enum class Yellow { Shown, Unchanged };

struct ReadCase {
    const char* name;
    bool versionChecked;
    // Runs after VersionChecked is set and before the read. It may change the scripted unit or
    // hook the port; an empty function keeps the scripted defaults.
    std::function<void(ReadFromDeviceTest&)> setUp;
    // All frames in one string: "?^?>" when the version is checked first, "?>" when an earlier
    // store already checked it.
    std::string frames;  // everything the PC wrote
    // Dialog texts in the order shown; the last one must equal outcome.box, and an empty list
    // means the box is "".
    std::vector<std::string> messages;
    bool portOpen;
    Yellow yellow;
    std::string deviceVersion;  // TxtDeviceSoftVersion afterwards
    FailureCause cause;         // the outcome's (None: Done); its box is the last one shown
};

// Makes gtest print a case by its name alone rather than as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadFromDeviceCases : public ReadFromDeviceTest,
                            public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadFromDeviceCases, EndsAsItShould) {
    const ReadCase& c = GetParam();
    // Set before setUp so a case's hooks see the flag as the read will.
    state.VersionChecked = c.versionChecked;
    if (c.setUp) c.setUp(*this);
    // While the read waits, the buttons are disabled and the yellow hand shown.
    bool disabledWhileWaiting = true;
    pump.at(1, [&] {
        for (const ControlId& id : ctl::kOperationButtonsDisableOrder)
            disabledWhileWaiting = disabledWhileWaiting && !controls.enabled(id);
    });

    const OperationOutcome outcome = ReadFromDevice(ctx);

    // A case with cause None must end done, and any other cause must end not done.
    EXPECT_EQ(outcome.isDone(), c.cause == FailureCause::None);
    EXPECT_EQ(outcome.cause, c.cause);
    EXPECT_EQ(outcome.box, c.messages.empty() ? "" : c.messages.back());
    EXPECT_EQ(port.written(), c.frames);
    EXPECT_EQ(dialogs.texts(), c.messages);
    EXPECT_EQ(port.isOpen(), c.portOpen);
    EXPECT_EQ(controls.text(ctl::TxtDeviceSoftVersion), c.deviceVersion);
    if (c.yellow == Yellow::Shown) {
        EXPECT_TRUE(yellowShowsRecords());
    } else {
        EXPECT_TRUE(yellowUnchanged());
    }
    if (pump.turns > 0) {
        EXPECT_TRUE(disabledWhileWaiting);
    }
    expectCommonEnd();
}

// The version the scripted unit reports by default; the cases that ask for the version expect it
// in TxtDeviceSoftVersion.
const std::string kV = "VER_ORIR-3";
const std::string k222 =
    "TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading Parameters)222222";
const std::string kMissing =
    "TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading Parameters)";
const std::string k111 = "TIMEOUT !    Check Serial Connection ! Lost connection 1111111111 ";

// Each case's name becomes its test name, so a failure shows, for example,
// Units/ReadFromDeviceCases.silent/....
INSTANTIATE_TEST_SUITE_P(
    Units, ReadFromDeviceCases,
    ::testing::Values(
        ReadCase{"complete", false, {}, "?^?>", {}, false, Yellow::Shown, kV, FailureCause::None},
        ReadCase{"afterStoreCheckedVersion",
                 true,
                 {},
                 "?>",
                 {},
                 false,
                 Yellow::Shown,
                 kOld,
                 FailureCause::None},
        ReadCase{"fiftyEightRecords",
                 false,
                 [](ReadFromDeviceTest& t) { t.unit.records.pop_back(); },
                 "?^?>",
                 {k222},
                 true,
                 Yellow::Unchanged,
                 kV,
                 FailureCause::WrongSequence},
        ReadCase{"sixtiethRecord",
                 false,
                 [](ReadFromDeviceTest& t) { t.unit.afterRecords = "EXTRA     "; },
                 "?^?>",
                 {kMissing},
                 true,
                 Yellow::Unchanged,
                 kV,
                 FailureCause::WrongSequence},
        // Records are counted, not told apart by when they came.
        ReadCase{"allRecordsInOneBatch",
                 true,
                 [](ReadFromDeviceTest& t) { t.unit.spacing = 0; },
                 "?>",
                 {},
                 false,
                 Yellow::Shown,
                 kOld,
                 FailureCause::None},
        ReadCase{"moreAfterTheTerminator",
                 true,
                 [](ReadFromDeviceTest& t) { t.unit.afterRecords = T + "X"; },
                 "?>",
                 {kMissing},
                 true,
                 Yellow::Unchanged,
                 kOld,
                 FailureCause::WrongSequence},
        ReadCase{"oneCharacterTooMany",
                 true,
                 [](ReadFromDeviceTest& t) { t.unit.records[20] += " "; },
                 "?>",
                 {kMissing},
                 true,
                 Yellow::Unchanged,
                 kOld,
                 FailureCause::WrongSequence},
        // A stray byte ahead of record 3 and one lost from record 40: the
        // count comes out right, the records between are shifted.
        ReadCase{"shiftedByAStrayAndALostByte",
                 true,
                 [](ReadFromDeviceTest& t) {
                     // The records joined into one stream, shifted, and cut back into tens. The
                     // NUL goes in at 20, the start of record 3. After that insert, position 390
                     // holds old byte 389, so the erase removes it and brings the stream back into
                     // line at record 40. Records 3 to 39 come out shifted right by one byte, and
                     // record 3 starts with the NUL.
                     std::string stream;
                     for (const std::string& r : t.unit.records) stream += r;
                     stream.insert(20, 1, '\0');
                     stream.erase(39 * 10, 1);
                     for (std::size_t i = 0; i < t.unit.records.size(); ++i)
                         t.unit.records[i] = stream.substr(i * 10, 10);
                 },
                 "?>",
                 {"READ damaged on the line: record 3 came as \"\\x00Y        \", which no unit "
                  "holds. Nothing of this READ was taken. Check the cable and READ again."},
                 false,
                 Yellow::Unchanged,
                 kOld,
                 FailureCause::WrongSequence},
        // Where a flag button's cycle starts: a unit holds it.
        ReadCase{"emptyFlag",
                 true,
                 [](ReadFromDeviceTest& t) { t.unit.records[0] = std::string(10, ' '); },
                 "?>",
                 {},
                 false,
                 Yellow::Shown,
                 kOld,
                 FailureCause::None},
        // Every record ten blanks: a unit never programmed.
        ReadCase{"neverProgrammed",
                 true,
                 [](ReadFromDeviceTest& t) { t.unit.records.assign(59, std::string(10, ' ')); },
                 "?>",
                 {},
                 false,
                 Yellow::Shown,
                 kOld,
                 FailureCause::None},
        // A lost byte in record 32 and a stray one in 36: delays of "2        3".
        ReadCase{"shiftedDelays",
                 true,
                 [](ReadFromDeviceTest& t) {
                     // The insert at 354 goes in first, so the later erase at 311, which lies
                     // before it, does not move it. Records 32 to 36 then move left by one byte:
                     // record 32 ends with record 33's first byte, the stray lands at 353 in
                     // record 36, and the records from 37 on are aligned again.
                     std::string stream;
                     for (const std::string& r : t.unit.records) stream += r;
                     stream.insert(35 * 10 + 4, 1, '\xff');
                     stream.erase(31 * 10 + 1, 1);
                     for (std::size_t i = 0; i < t.unit.records.size(); ++i)
                         t.unit.records[i] = stream.substr(i * 10, 10);
                 },
                 "?>",
                 {"READ damaged on the line: record 32 came as \"3        3\", which no unit "
                  "holds. Nothing of this READ was taken. Check the cable and READ again."},
                 false,
                 Yellow::Unchanged,
                 kOld,
                 FailureCause::WrongSequence},
        ReadCase{"lightOutsideItsCycle",
                 true,
                 [](ReadFromDeviceTest& t) { t.unit.records[8] = "G         "; },
                 "?>",
                 {"READ damaged on the line: record 9 came as \"G         \", which no unit "
                  "holds. Nothing of this READ was taken. Check the cable and READ again."},
                 false,
                 Yellow::Unchanged,
                 kOld,
                 FailureCause::WrongSequence},
        ReadCase{"dateThatIsNoNumber",
                 true,
                 [](ReadFromDeviceTest& t) { t.unit.records[37] = "1?        "; },
                 "?>",
                 {"READ damaged on the line: record 38 came as \"1?        \", which no unit "
                  "holds. Nothing of this READ was taken. Check the cable and READ again."},
                 false,
                 Yellow::Unchanged,
                 kOld,
                 FailureCause::WrongSequence},
        ReadCase{"incompatible",
                 false,
                 [](ReadFromDeviceTest& t) { t.unit.version = "VER_ORIR-2"; },
                 "?^",
                 {"NOT COMPATIBLE ! Device Soft Version Different from PC Soft Version!"},
                 true,
                 Yellow::Unchanged,
                 "VER_ORIR-2",
                 FailureCause::Incompatible},
        ReadCase{"silent",
                 false,
                 [](ReadFromDeviceTest& t) { t.unit.ready.clear(); },
                 std::string(400, '?'),
                 {"TIMEOUT! Check Serial Connection ! (Soft Version, Read-Button1) "},
                 false,
                 Yellow::Unchanged,
                 kOld,
                 FailureCause::TimedOut},
        ReadCase{"silentAfterStore",
                 true,
                 [](ReadFromDeviceTest& t) { t.unit.ready.clear(); },
                 std::string(400, '?'),
                 {"TIMEOUT!    Check Serial Connection. Trying to connect !"},
                 false,
                 Yellow::Unchanged,
                 kOld,
                 FailureCause::TimedOut},
        ReadCase{"lineGoneDuringRecords",
                 true,
                 [](ReadFromDeviceTest& t) {
                     // Wraps the port's existing answer so the unit still replies. Once ">" is
                     // answered, the port closes 40 turns later, in the middle of the records. The
                     // case expects PortClosed with no dialog.
                     auto answer = t.port.onWrite;
                     t.port.onWrite = [&t, answer](const std::string& frame) {
                         answer(frame);
                         if (frame == ">") t.pump.at(t.pump.turns + 40, [&t] { t.port.close(); });
                     };
                 },
                 "?>",
                 {},
                 false,
                 Yellow::Unchanged,
                 kOld,
                 FailureCause::PortClosed}),
    [](const auto& info) { return std::string(info.param.name); });

// A never-programmed unit holds no date: its fields are empty, as after
// Cancel Yellow Area, never the lists' "Year", "Month" and "Date".
TEST_F(ReadFromDeviceTest, ANeverProgrammedUnitShowsEmptyDateFields) {
    state.VersionChecked = true;
    unit.records.assign(59, std::string(10, ' '));
    EXPECT_TRUE(ReadFromDevice(ctx).isDone());
    for (const ControlId& id : {ctl::TxtYear, ctl::TxtMonth, ctl::TxtDate})
        EXPECT_EQ(controls.text(id), "") << id.str();
    // The facility name's two records are blank, so the joined field holds twenty blanks.
    EXPECT_EQ(controls.text(ctl::TxtFacilityName), std::string(20, ' '));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ReadFromDeviceTest, StatusLineFollowsACompleteReadStepByStep) {
    ReadFromDevice(ctx);

    std::vector<std::string> expected{
        "Trying to Connect (Device Soft Version Read-Button) !",
        "Uploading Device Soft Version  (Read-Button)..",
        "Uploading Device Soft Version ",
        "",
        "Device Soft Version OK !  (Read-Button) ",
        "Trying to Connect! ",
        "Uploading Data..",
    };
    // One status line for each slot, from 1 to kParameterSlots, followed by the empty status of
    // the end.
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        expected.push_back("Uploading Parameter = " + std::to_string(slot));
    expected.push_back("");
    EXPECT_EQ(controls.statusTexts, expected);
}

TEST_F(ReadFromDeviceTest, SecondReadAfterASkippedOneChecksTheVersionAgain) {
    state.VersionChecked = true;
    ReadFromDevice(ctx);
    // Clears the first read's "?>" so that only the second read's frames are compared.
    port.writes.clear();
    ReadFromDevice(ctx);
    EXPECT_EQ(port.written(), "?^?>");
}

// mentions[1] also labels the trace, so each entry needs at least two mentions.
struct OpenFailure {
    PortOpenError::Kind kind;
    std::string reason;
    std::vector<std::string> mentions;
};

// The advice that follows the reason: Windows has no dialout group, so it
// says what applies there.
#ifdef _WIN32
const std::vector<std::string> kPermissionAdvice{"no permission"};
#else
const std::vector<std::string> kPermissionAdvice{"dialout", "sudo adduser $USER dialout",
                                                 "log in again"};
#endif

// first is taken by value, so the callers' braced lists can be extended and returned without
// copying them again.
std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Each open failure kind is run twice, once with the version unchecked and once checked. The
// shared fixture is cleared between runs by hand.
TEST_F(ReadFromDeviceTest, PortThatCannotBeOpenedGetsOneClearMessage) {
    for (const OpenFailure& f :
         {OpenFailure{PortOpenError::Kind::PermissionDenied, "Permission denied",
                      joined({"COM2 (/dev/ttyS1)", "Permission denied"}, kPermissionAdvice)},
          OpenFailure{PortOpenError::Kind::NotFound,
                      "No such file or directory",
                      {"COM2 (/dev/ttyS1)", "No such file or directory", "assigns one to COM2"}},
          OpenFailure{PortOpenError::Kind::Busy, "", {"COM2 (/dev/ttyS1)", "in use"}}}) {
        for (const bool versionChecked : {false, true}) {
            SCOPED_TRACE(f.mentions[1] + (versionChecked ? " checked" : ""));
            dialogs.shown.clear();
            controls.enabledOrder.clear();
            // Both open attempts fail, so the read reports the error instead of retrying.
            port.failOpens = 2;
            port.openError = {f.kind, "/dev/ttyS1", f.reason};
            // Port number 2 makes the message name COM2 together with the device path that
            // openError gives.
            state.PortNumber = 2;
            state.VersionChecked = versionChecked;

            const OperationOutcome outcome = ReadFromDevice(ctx);

            EXPECT_EQ(outcome.cause, FailureCause::PortNotOpened);
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(outcome.box, dialogs.shown[0].text);
            for (const std::string& m : f.mentions)
                EXPECT_NE(dialogs.shown[0].text.find(m), std::string::npos) << m;
            // openCalls adds up across the loop, so the test checks that it stays even instead of
            // checking for exactly 2.
            EXPECT_EQ(port.openCalls % 2, 0);  // two attempts each time
            // A port that never opened gets no frame.
            EXPECT_TRUE(port.writes.empty());
            expectCommonEnd();
        }
    }
}

}  // namespace
}  // namespace quarvo::test

namespace quarvo::test {
namespace {

// The single message expected when the line is lost, naming port 1 and the reason given to
// loseLine.
const std::string kLost = "The connection to COM1 (/dev/ttyUSB0) was lost: the device was removed.";

TEST_F(ReadFromDeviceTest, ALineLostDuringTheRecordsIsSaidOnceAtTheEnd) {
    state.PortNumber = 1;
    // The init-capture copies the previous hook before onWrite is replaced, so the new hook calls
    // the unit's answer and not itself.
    port.onWrite = [this, inner = port.onWrite](const std::string& frame) {
        inner(frame);
        if (frame == ">")
            pump.at(pump.turns + 20, [this] { port.loseLine("the device was removed"); });
    };
    EXPECT_EQ(ReadFromDevice(ctx).cause, FailureCause::LineLost);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{kLost}));
    // The loss is cleared once it has been reported.
    EXPECT_FALSE(port.loss);
}

TEST_F(ReadFromDeviceTest, ALineLostWhileIdleIsNotBlamedOnTheNextRead) {
    // A loss recorded before the read starts produces no dialog during that read.
    port.loss = LineLoss{"/dev/ttyUSB0", "the device was removed"};
    ReadFromDevice(ctx);
    EXPECT_TRUE(dialogs.texts().empty());
}

}  // namespace
}  // namespace quarvo::test
