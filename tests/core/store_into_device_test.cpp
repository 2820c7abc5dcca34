// STORE into Device against a scripted unit on a scripted port: the order of
// its steps, the boxes and status texts, and how VersionChecked and
// StoreFailed move on each path. Budgets count pure turns here.

#include "core/device/store_into_device.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "core/link/turn_budget.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "fake_controls.h"
#include "link_test_world.h"
#include "scripted_port.h"

namespace quarvo {
namespace {

using test::ScriptedPort;

// The status line's every text, in order.
class StatusRecordingControls : public test::FakeControls {
  public:
    // Appends each text sent to the status label before passing every call on, so a test sees the
    // whole run of texts, including those replaced a moment later.
    void setText(const ControlId& id, const std::string& text) override {
        if (id == ctl::LabelStatus) statuses.push_back(text);
        FakeControls::setText(id, text);
    }
    // Status texts in the order they were set; SetUp empties it, so it holds only what the
    // operation under test wrote.
    std::vector<std::string> statuses;
};

// Pads a record to the ten characters the unit holds, and longer texts pass unchanged; for example
// "214" becomes "214" followed by seven blanks.
std::string padded(std::string text) {
    if (text.size() < 10) text.resize(10, ' ');
    return text;
}

// Each test starts from a unit holding 59 records and a window that has gone through start-up,
// with the green area given known values.
class Store : public test::LinkWorldOf<StatusRecordingControls> {
  protected:
    void SetUp() override {
        LinkWorldOf::SetUp();
        // The unit starts with 59 records, slots 1 to 30 from heldRecord and the rest a padded
        // "0", so a store cut short leaves old values behind; the vector counts from 0, hence slot
        // - 1.
        unit.records.assign(59, padded("0"));
        for (int slot = 1; slot <= 30; ++slot)
            unit.records[slot - 1] = test::ScriptedUnit::heldRecord(slot, 0);
        // The date is set before start-up runs, so anything the start-up sequence takes from the
        // clock sees this date.
        clock.date = {2019, 3, 15};
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
        // Green values with distinct texts; the room number is looked for below in slot 54 of the
        // unit.
        controls.setText(ctl::TxtNewRoomNr, "214");
        controls.setText(ctl::TxtNewSerialNr, "QV-0815");
        controls.setText(ctl::TxtNewFacilityName, "Haus am Sonnenhang");
        controls.setText(green(Input::Bed, RowField::PhNr1), "5550100");
        // Emptied here so texts from start-up and set-up are not mistaken for the store's.
        controls.statuses.clear();
    }

    // True when one write equals the frame exactly; a frame sent joined with other bytes in one
    // write would not count.
    bool sent(const std::string& frame) const {
        for (const auto& w : port.writes)
            if (w == frame) return true;
        return false;
    }
    // The state every store path must end in, on success or failure: all operation buttons
    // enabled, the four busy flags down, both hands shown at 7800 and 5760, and every box of both
    // chains visible.
    void expectAtRest() const {
        for (const ControlId& id : ctl::kOperationButtonsDisableOrder)
            EXPECT_TRUE(controls.enabled(id)) << id.str();
        EXPECT_FALSE(state.YellowHandActive || state.ReadChainActive || state.GreenHandActive ||
                     state.StoreChainActive);
        EXPECT_TRUE(controls.visible(ctl::ImgYellowHand) && controls.visible(ctl::ImgGreenHand));
        for (int i = 0; i < ctl::kChainLength; ++i)
            EXPECT_TRUE(controls.visible(ctl::PictureReadDevice(i)) &&
                        controls.visible(ctl::PictureStoreInDevice(i)));
        EXPECT_EQ(controls.left(ctl::ImgGreenHand), 7800);
        EXPECT_EQ(controls.left(ctl::ImgYellowHand), 5760);
    }

    // Counts calls of offerLog, the callback handed to storeIntoDevice; only a verified store is
    // expected to call it, and then once.
    int logOffers = 0;
    std::function<void(Context&)> offerLog = [this](Context&) { ++logOffers; };
};

TEST_F(Store, CompleteStoreReadsBackAndVerifies) {
    // The single Yes answers the store's confirmation question.
    dialogs.answers = {Answer::Yes};
    std::vector<bool> enabledWhileAsking;
    // Records the Verify button's enabled state each time a box shows, so the test can tell it is
    // disabled during the question and enabled again by the result box.
    dialogs.onShow = [&] { enabledWhileAsking.push_back(controls.enabled(ctl::CmdVerify)); };
    const OperationOutcome outcome = storeIntoDevice(ctx, offerLog);
    EXPECT_TRUE(outcome.isDone());
    EXPECT_TRUE(outcome.verified);

    // Frames: version exchange, transfer, read-back.
    std::vector<std::string> expected{"?", "^", "?", "<"};
    // Four frames precede the records, "?" and "^" from the version exchange and then "?" and "<";
    // the slot texts from state.Slots only size the vector here, 63 entries in all (4 + 59).
    for (int slot = 1; slot <= 59; ++slot) expected.push_back(state.Slots[slot]);
    std::vector<std::string> firstFrames(port.writes.begin(),
                                         port.writes.begin() + static_cast<long>(expected.size()));
    // Each record frame is then replaced by what the unit stored in that slot, so equality means
    // every record went out as one write and was stored unchanged; slot 1 lands at index 4.
    for (int slot = 1; slot <= 59; ++slot) expected[3 + slot] = unit.slot(slot);
    EXPECT_EQ(firstFrames, expected);
    // ">" starts the read-back, the last thing written.
    EXPECT_EQ(port.writes.back(), ">");
    EXPECT_EQ(unit.received, 59);
    EXPECT_EQ(unit.slot(54), padded("214"));
    // Slot 58 holds a nine-character text with its CR LF pair, padded by one blank: line breaks
    // inside a value go out as they are and count toward the ten.
    EXPECT_EQ(unit.slot(58), "Release\r\n ");

    // Two boxes, the confirmation question and the Verify result; the question's default answer is
    // Yes.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "STORE in DEVICE !  Device Soft Version Is Correct !");
    EXPECT_EQ(dialogs.shown[0].title, "Store in Device");
    EXPECT_TRUE(dialogs.shown[0].question);
    EXPECT_EQ(dialogs.lastDefault, Answer::Yes);
    EXPECT_EQ(dialogs.shown[1].text, "VERIFY SUCEEDED !");
    EXPECT_EQ(enabledWhileAsking, (std::vector<bool>{false, true}));
    EXPECT_EQ(logOffers, 1);

    // Expected prefix of status texts: the version phase, the transfer's connect and download
    // texts, one line per parameter 1 to 59, an empty text when the transfer ends, then the
    // read-back's connect text; the blanks trailing some texts are part of them.
    std::vector<std::string> statuses{"Trying to Connect (Device Soft Version UpLoading) !",
                                      "Uploading Device Soft Version.. ",
                                      "UpLoading Device Soft Version    ",
                                      "Correct Device Soft Version!!              ",
                                      "Trying to Connect",
                                      "Downloading Data"};
    for (int slot = 1; slot <= 59; ++slot)
        statuses.push_back("Downloading ParameterNumber = " + std::to_string(slot));
    statuses.push_back("");
    statuses.push_back("Trying to Connect! ");  // the read-back, without its version phase
    // The read-back writes further texts after these, so only this prefix is compared, and the
    // label must end empty.
    ASSERT_GE(controls.statuses.size(), statuses.size());
    EXPECT_EQ(
        std::vector<std::string>(controls.statuses.begin(),
                                 controls.statuses.begin() + static_cast<long>(statuses.size())),
        statuses);
    EXPECT_EQ(controls.statuses.back(), "");

    // A complete store leaves both flags down even though it checked the version on its way.
    EXPECT_FALSE(state.VersionChecked);
    EXPECT_FALSE(state.StoreFailed);
    // After a complete store the port is closed and the window shows the unit's version.
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(controls.text(ctl::TxtDeviceSoftVersion), "VER_ORIR-3");
    expectAtRest();
}

TEST_F(Store, EditsDuringTheTransferDoNotReachTheUnit) {
    dialogs.answers = {Answer::Yes};
    // Wraps the scripted unit's write handler: the unit sees each write first, so received already
    // counts it, and right after the fifth record the window's room number becomes 999.
    port.onWrite = [this, inner = port.onWrite](const std::string& bytes) {
        inner(bytes);
        if (unit.received == 5) controls.setText(ctl::TxtNewRoomNr, "999");
    };
    storeIntoDevice(ctx, offerLog);
    // The unit still got "214", because the values were taken before the fifth record went out;
    // the edit only shows as a mismatch when Verify compares the read-back with the edited green
    // area, and no log is offered.
    EXPECT_EQ(unit.slot(54), padded("214"));
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"STORE in DEVICE !  Device Soft Version Is Correct !",
                                        "FAILURE  in TxtRoomNr", "VERIFY FAILED!"}));
    EXPECT_EQ(logOffers, 0);
}

TEST_F(Store, NoAtTheConfirmationPacksAndSendsNothing) {
    // A marker in slot 1 shows whether the store packed its values; after No it is untouched.
    state.Slots[1] = "untouched";
    dialogs.answers = {Answer::No};
    EXPECT_EQ(storeIntoDevice(ctx, offerLog).result, OperationResult::Declined);
    // Only the version exchange went out.
    EXPECT_EQ(port.writes, (std::vector<std::string>{"?", "^"}));
    EXPECT_EQ(state.Slots[1], "untouched");
    EXPECT_TRUE(state.VersionChecked);  // the next read skips its version phase
    // After No the port stays open and the status keeps the version-correct text.
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(controls.text(ctl::LabelStatus), "Correct Device Soft Version!!              ");
    expectAtRest();
}

// One failure path: how the unit and port are scripted, the boxes and flags the store should end
// with, and the outcome's cause.
struct FailureCase {
    const char* name;
    // Run before the store to make the unit or the port misbehave.
    void (*script)(test::ScriptedUnit&, ScriptedPort&);
    std::vector<std::string> boxes;  // after the confirmation, if it is reached
    bool confirmed;                  // the question was asked
    bool versionChecked;             // as the store leaves them
    bool storeFailed;
    bool portOpen;
    bool readBack;  // the read-back ran
    // The status label's text at the moment the last box appears.
    const char* statusAtLastBox;
    FailureCause cause;  // the outcome's; its box is the first one after the confirmation
};
// Lets gtest print a case by its name alone.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Box and status text that close four of the version-phase cases below.
const std::string kNotUploaded = "Device Soft Version Couldn't be UpLoaded !!       ";
const char* const kNotUploadedStatus = "Device Soft Version --> NOT UPLoaded !!      ";

// Runs the store fixture once per failure case.
class StoreFailures : public Store, public ::testing::WithParamInterface<FailureCase> {};

// The expected boxes are the question, when the case reaches it, followed by the case's own boxes.
TEST_P(StoreFailures, EndAsTheyShould) {
    const FailureCase& c = GetParam();
    c.script(unit, port);
    dialogs.answers = {Answer::Yes};
    std::string statusAtLastBox;
    // Each box overwrites the captured text, so after the store it holds the status at the last
    // box.
    dialogs.onShow = [&] { statusAtLastBox = controls.text(ctl::LabelStatus); };
    const OperationOutcome outcome = storeIntoDevice(ctx, offerLog);

    std::vector<std::string> boxes;
    if (c.confirmed) boxes.push_back("STORE in DEVICE !  Device Soft Version Is Correct !");
    boxes.insert(boxes.end(), c.boxes.begin(), c.boxes.end());
    EXPECT_EQ(dialogs.texts(), boxes);
    EXPECT_EQ(outcome.result, OperationResult::Failed);
    EXPECT_EQ(outcome.cause, c.cause);
    // Only a transfer the unit took part of leaves it half-programmed.
    EXPECT_EQ(outcome.partlyStored, c.storeFailed && c.readBack);
    // The outcome carries the first box after the confirmation.
    EXPECT_EQ(outcome.box, c.boxes.front());
    EXPECT_FALSE(outcome.verified);
    EXPECT_EQ(state.VersionChecked, c.versionChecked);
    EXPECT_EQ(state.StoreFailed, c.storeFailed);
    EXPECT_EQ(port.isOpen(), c.portOpen);
    // A read-back ran exactly when ">" was written.
    EXPECT_EQ(sent(">"), c.readBack);
    EXPECT_EQ(statusAtLastBox, c.statusAtLastBox);
    // Every failure path here clears the status label before it returns.
    EXPECT_EQ(controls.text(ctl::LabelStatus), "");
    EXPECT_EQ(logOffers, 0);
    expectAtRest();
}

// The first five cases fail in the version phase and never ask the question; they leave
// VersionChecked down, and the port stays open only after a wrong sequence or an incompatible
// version. A transfer handshake timeout and a Ready that never comes leave VersionChecked up and
// StoreFailed set with no read-back. Ready stopping after slot 20 also sets StoreFailed but reads
// back, which makes partlyStored true, and a dropped line reads back and fails Verify at
// Menu--PhNr. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Paths, StoreFailures,
    ::testing::Values(
        FailureCase{.name = "PortCannotBeOpened",
                    .script = [](test::ScriptedUnit&, ScriptedPort& p) { p.failOpens = 1000; },
                    .boxes = {kNotUploaded},
                    .confirmed = false,
                    .versionChecked = false,
                    .storeFailed = false,
                    .portOpen = false,
                    .readBack = false,
                    .statusAtLastBox = kNotUploadedStatus,
                    .cause = FailureCause::PortClosed},
        FailureCase{.name = "SilentUnit",
                    .script = [](test::ScriptedUnit& u, ScriptedPort&) { u.connectAnswers = 0; },
                    .boxes = {"TIMEOUT! Check Serial Connection! (Device Soft Version)      ",
                              kNotUploaded},
                    .confirmed = false,
                    .versionChecked = false,
                    .storeFailed = false,
                    .portOpen = false,
                    .readBack = false,
                    .statusAtLastBox = kNotUploadedStatus,
                    .cause = FailureCause::TimedOut},
        FailureCase{.name = "NoVersionRecord",
                    .script = [](test::ScriptedUnit& u,
                                 ScriptedPort&) { u.version = u.afterVersion = "!"; },
                    .boxes = {"TIMEOUT! Check Serial Connection! (Dev Soft Version)              ",
                              kNotUploaded},
                    .confirmed = false,
                    .versionChecked = false,
                    .storeFailed = false,
                    .portOpen = false,
                    .readBack = false,
                    .statusAtLastBox = kNotUploadedStatus,
                    .cause = FailureCause::TimedOut},
        FailureCase{
            .name = "TerminatorMissing",
            .script = [](test::ScriptedUnit& u, ScriptedPort&) { u.afterVersion = "VER_ORIR-3"; },
            .boxes = {" TIMEOUT ! Check Serial Connection ! (Soft Version - Send Button)",
                      kNotUploaded},
            .confirmed = false,
            .versionChecked = false,
            .storeFailed = false,
            .portOpen = true,
            .readBack = false,
            .statusAtLastBox = kNotUploadedStatus,
            .cause = FailureCause::WrongSequence},
        FailureCase{
            .name = "OtherVersion",
            .script = [](test::ScriptedUnit& u, ScriptedPort&) { u.version = "VER_ORIR-4"; },
            .boxes = {"NOT COMPATIBLE Device Soft Version !"},
            .confirmed = false,
            .versionChecked = false,
            .storeFailed = false,
            .portOpen = true,
            .readBack = false,
            .statusAtLastBox = "NOT COMPATIBLE Device Soft Version !",
            .cause = FailureCause::Incompatible},
        FailureCase{.name = "TransferHandshakeTimesOut",
                    .script = [](test::ScriptedUnit& u, ScriptedPort&) { u.connectAnswers = 1; },
                    .boxes = {"TIMEOUT !       Check Serial Connection !  "},
                    .confirmed = true,
                    .versionChecked = true,
                    .storeFailed = true,
                    .portOpen = false,
                    .readBack = false,
                    .statusAtLastBox = "Trying to Connect",
                    .cause = FailureCause::TimedOut},
        // The unit took 20 records: it is read back, and the installer is
        // told it holds a mix of new and old values.
        FailureCase{.name = "ReadyStopsAfterSlot20",
                    .script = [](test::ScriptedUnit& u, ScriptedPort&) { u.readyFor = 20; },
                    .boxes = {"TIMEOUT!   Check Serial Connection ! Waiting for Ready 11111111",
                              "STORE cut short after record 20 of 59: the unit now holds a mix of "
                              "new and old values. It must be stored again."},
                    .confirmed = true,
                    .versionChecked = false,
                    .storeFailed = true,
                    .portOpen = false,
                    .readBack = true,
                    .statusAtLastBox = "",
                    .cause = FailureCause::TimedOut},
        // Nothing went out: the unit holds its old values, nothing to read back.
        FailureCase{.name = "ReadyNeverComes",
                    .script = [](test::ScriptedUnit& u, ScriptedPort&) { u.readyFor = 0; },
                    .boxes = {"TIMEOUT!   Check Serial Connection ! Waiting for Ready 11111111"},
                    .confirmed = true,
                    .versionChecked = true,
                    .storeFailed = true,
                    .portOpen = false,
                    .readBack = false,
                    .statusAtLastBox = "Downloading Data",
                    .cause = FailureCause::TimedOut},
        // The read-back then shows what the unit holds (slots 31 to 59 as
        // before), and Verify tells.
        FailureCase{.name = "LineDropsBetweenSlots",
                    .script = [](test::ScriptedUnit& u, ScriptedPort&) { u.dropAfterSlot = 30; },
                    .boxes = {"FAILURE  in Menu--PhNr", "VERIFY FAILED!"},
                    .confirmed = true,
                    .versionChecked = false,
                    .storeFailed = false,
                    .portOpen = false,
                    .readBack = true,
                    .statusAtLastBox = "",
                    .cause = FailureCause::NotVerified},
        // Lost while the PC waits for "!": the wait ends at once, no timeout.
        FailureCase{
            .name = "LineDropsWhileWaitingForReady",
            .script = [](test::ScriptedUnit& u, ScriptedPort&) { u.dropWhileAskingAfterSlot = 30; },
            .boxes = {"FAILURE  in Menu--PhNr", "VERIFY FAILED!"},
            .confirmed = true,
            .versionChecked = false,
            .storeFailed = false,
            .portOpen = false,
            .readBack = true,
            .statusAtLastBox = "",
            .cause = FailureCause::NotVerified}),
    [](const auto& info) { return std::string(info.param.name); });

// Nothing can be read back from a unit whose line died under the store: no
// Verify runs, the yellow area is emptied (the unit holds a mix of new and
// old values), and the lost line is the one box after the question.
TEST_F(Store, ALineLostInTheTransferIsSaidOnceAndNothingIsVerified) {
    dialogs.answers = {Answer::Yes};
    // Once the unit has taken 30 records the line is lost with a reason; the isOpen check keeps it
    // from being lost again on later writes.
    port.onWrite = [this, inner = port.onWrite](const std::string& bytes) {
        inner(bytes);
        if (unit.received == 30 && port.isOpen()) port.loseLine("the device was removed");
    };
    const OperationOutcome outcome = storeIntoDevice(ctx, offerLog);
    EXPECT_EQ(outcome.cause, FailureCause::LineLost);
    const std::vector<std::string> shown = dialogs.texts();
    // Exactly two boxes, the question and the lost line, so neither a timeout box nor a Verify
    // result follows.
    ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
    // The box names the port as the link world sets it up, with the reason given to loseLine.
    EXPECT_EQ(shown.back(),
              "The connection to COM1 (/dev/ttyUSB0) was lost: the device was removed.");
    EXPECT_FALSE(outcome.verified);
    EXPECT_TRUE(outcome.partlyStored);  // a series journals it as a store cut short
    EXPECT_EQ(logOffers, 0);
    expectAtRest();
}

// A unit already programmed with the green values and read back once (so the
// yellow area agrees with the green), stored again; this time the read-back
// ends early. The yellow area must not go on standing for the unit.
struct CutReadBack {
    const char* name;
    // Changes the unit between the two stores, so the first store reads back in full and only the
    // second one is cut.
    void (*script)(test::ScriptedUnit&);
    std::string readBackBox;  // empty: the read shows none
};
void PrintTo(const CutReadBack& c, std::ostream* os) {
    *os << c.name;
}

class StoreWithCutReadBack : public Store, public ::testing::WithParamInterface<CutReadBack> {};

// The first store verifies, so the yellow area agrees with the green; the boxes and the offer
// count are reset before the second store.
TEST_P(StoreWithCutReadBack, NeverVerifiesAndOffersNoLog) {
    dialogs.answers = {Answer::Yes};
    storeIntoDevice(ctx, offerLog);
    ASSERT_EQ(dialogs.texts().back(), "VERIFY SUCEEDED !");

    GetParam().script(unit);
    dialogs.shown.clear();
    logOffers = 0;
    dialogs.answers = {Answer::Yes};
    storeIntoDevice(ctx, offerLog);

    std::vector<std::string> boxes{"STORE in DEVICE !  Device Soft Version Is Correct !"};
    // The question, then the read's own box when the case has one.
    if (!GetParam().readBackBox.empty()) boxes.push_back(GetParam().readBackBox);
    const std::vector<std::string> shown = dialogs.texts();
    // At least one more box follows these, the Verify verdict.
    ASSERT_GE(shown.size(), boxes.size() + 1);
    EXPECT_EQ(
        std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(boxes.size())),
        boxes);
    EXPECT_EQ(shown.back(), "VERIFY FAILED!");
    EXPECT_EQ(logOffers, 0);
    // The menu phone's yellow field is empty, so the yellow area left by the first read no longer
    // stands for the unit.
    EXPECT_EQ(controls.text(ctl::TxtMenuPhNr), "");
    EXPECT_EQ(controls.text(ctl::TxtDeviceSoftVersion), "VER_ORIR-3");  // checked by this store
    expectAtRest();
}

// PortGone, TimedOut and TerminatorTooEarly let the unit answer only 20 records of the read;
// TerminatorMissing keeps the record count and sends "Record 60 " where the read expects its end.
// Each case names the box its read shows, and PortGone shows none.
INSTANTIATE_TEST_SUITE_P(
    Ways, StoreWithCutReadBack,
    ::testing::Values(
        CutReadBack{"PortGone",
                    [](test::ScriptedUnit& u) {
                        // The unit sends only 20 of the records to the read.
                        u.readRecords = 20;
                        // The port goes away during the read, which then shows no box of its own.
                        u.dropOnRead = true;
                    },
                    ""},
        CutReadBack{"TimedOut",
                    [](test::ScriptedUnit& u) {
                        u.readRecords = 20;
                        // Nothing follows the 20 records, so the read ends with its timeout box.
                        u.afterRecords.clear();
                    },
                    "TIMEOUT !    Check Serial Connection ! Lost connection 1111111111 "},
        CutReadBack{"TerminatorTooEarly", [](test::ScriptedUnit& u) { u.readRecords = 20; },
                    "TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading "
                    "Parameters)222222"},
        CutReadBack{"TerminatorMissing",
                    [](test::ScriptedUnit& u) { u.afterRecords = "Record 60 "; },
                    "TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading Parameters)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reopen after the confirmation fails once and the store gives up the transfer; the read-back
// still opens the port, and Verify fails.
TEST_F(Store, ReopenBeforeTheTransferIsTriedOnceAndFailsQuietly) {
    dialogs.answers = {Answer::Yes};
    port.onWrite = [this, inner = port.onWrite](const std::string& bytes) {
        inner(bytes);
        if (bytes == "^") port.failOpens = 1;  // the reopen after the confirmation fails
    };
    // Opens made during SetUp are left out of the count.
    const int opensBefore = port.openCalls;
    storeIntoDevice(ctx, offerLog);
    // Version phase 1 open, transfer 1 failed attempt, read-back 1.
    EXPECT_EQ(port.openCalls - opensBefore, 3);
    EXPECT_FALSE(sent("<"));
    EXPECT_TRUE(sent(">"));  // the read-back still runs
    // StoreFailed stays down, as no record went out.
    EXPECT_FALSE(state.StoreFailed);
    EXPECT_EQ(dialogs.texts().back(), "VERIFY FAILED!");
}

}  // namespace
}  // namespace quarvo

namespace quarvo {
namespace {

// A value a palette brought that the window would not take never reaches the
// unit; once corrected the store runs as always.
TEST_F(Store, RefusesValuesTheWindowWouldNotTakeUntilTheyAreCorrected) {
    // Two refused green values: the bed's first phone and a red priority of 7, outside "1" to "6".
    controls.setText(green(Input::Bed, RowField::PhNr1), "06-ABC-7");
    controls.setText(green(Input::Red, RowField::Prio), "7");
    const OperationOutcome refused = storeIntoDevice(ctx, offerLog);
    EXPECT_EQ(refused.cause, FailureCause::RefusedValues);
    // The values are checked before the port is used: nothing is written and the unit receives
    // nothing.
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(unit.received, 0);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // One box names the red priority, though the bed phone was set first, and counts the other
    // refused field as marked; its title is the store's.
    EXPECT_EQ(dialogs.shown[0].text,
              "STORE into Device refuses the RED button priority: \"7\" (rule: \"1\" to \"6\").\n"
              "1 more field is marked in red.\n"
              "Correct the marked field and STORE again; nothing was sent to the unit.");
    EXPECT_EQ(dialogs.shown[0].title, "Store in Device");
    // The refused field's mark quotes its value.
    EXPECT_NE(controls.mark(green(Input::Bed, RowField::PhNr1)).find("\"06-ABC-7\""),
              std::string::npos);
    expectAtRest();

    // Once both values are accepted the same fixture stores and verifies; this time the question
    // needs a Yes.
    controls.setText(green(Input::Bed, RowField::PhNr1), "0612345");
    controls.setText(green(Input::Red, RowField::Prio), "1");
    dialogs.answers = {Answer::Yes};
    EXPECT_TRUE(storeIntoDevice(ctx, offerLog).verified);
}

// The version the unit reports, here in lower case, fails the check with the incompatible box
// alone and no question.
TEST_F(Store, AnotherVersionIsNamedBesideTheSystemsBox) {
    unit.version = "ver_orir-4";
    storeIntoDevice(ctx, offerLog);
    ASSERT_EQ(dialogs.texts(), (std::vector<std::string>{"NOT COMPATIBLE Device Soft Version !"}));
    // The mark gives the unit's version as received and the program's own, and the PC version
    // control carries the same mark.
    EXPECT_EQ(controls.mark(ctl::TxtDeviceSoftVersion),
              "The unit's software version is ver_orir-4; this program's is VER_ORIR-3.");
    EXPECT_EQ(controls.mark(ctl::TxtPCSoftVersion), controls.mark(ctl::TxtDeviceSoftVersion));
}

}  // namespace
}  // namespace quarvo
