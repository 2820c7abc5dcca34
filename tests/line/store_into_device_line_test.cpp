// STORE into Device through a pseudo-terminal against the simulated unit:
// what the unit receives, the boxes, and the state each path leaves.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/params/parameter_set_ops.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "core/text/colour.h"
#include "hooked_controls.h"
#include "sim_fixture.h"
#include "text_escape.h"

namespace quarvo::line {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

const std::string kConfirm = "STORE in DEVICE !  Device Soft Version Is Correct !";

class StoreLineTest : public SimLineTest {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        applyInitialContent(window);
        runStartUpSequence(state, window, clock);
        window.setText(ctl::TxtNewFacilityName, "Haus am Sonnenhang 3");
        window.setText(ctl::TxtNewRoomNr, "0214");
        window.setText(ctl::TxtNewSerialNr, "QV 0815");
        window.setText(green(Input::Red, RowField::PhNr1), "0041446681");
        window.setText(green(Input::RF2, RowField::Light),
                       "B");  // with its colour, as clicks set it
        window.setBackground(green(Input::RF2, RowField::Light), colour::kLightBlue);
        window.setText(green(Input::Bed, RowField::Prio), "2");
        window.setIndex(ctl::ComboNewYear, 5);
        window.setIndex(ctl::ComboNewMonth, 7);
        window.setIndex(ctl::ComboNewDate, 5);
    }

    // What PackNewValues makes of the green area now.
    std::vector<std::string> packed() const {
        ModVelmora scratch;
        PackNewValues(scratch, window);
        return {scratch.Slots.begin() + 1, scratch.Slots.begin() + 60};
    }

    // The unit's log for a complete transfer of `records`.
    static Lines storeFrames(const std::vector<std::string>& records) {
        Lines lines{"RX <"};
        for (std::size_t i = 0; i < records.size(); ++i) {
            lines.push_back("RX RECORD " + std::to_string(i + 1) + " \"" + escapeBytes(records[i]) +
                            "\"");
        }
        return lines;
    }

    void expectAtRest() const {
        for (const ControlId& id : ctl::kOperationButtonsEnableOrder)
            EXPECT_TRUE(window.enabled(id)) << id.str();
        EXPECT_FALSE(state.YellowHandActive || state.ReadChainActive || state.GreenHandActive ||
                     state.StoreChainActive);
        EXPECT_EQ(window.left(ctl::ImgGreenHand), 7800);
        EXPECT_EQ(window.left(ctl::ImgYellowHand), 5760);
    }

    HookedControls window;
    Context sctx{state, window, dialogs, port, pump, clock};
    int logOffers = 0;
    std::function<void(Context&)> offerLog = [this](Context&) { ++logOffers; };
};

Lines concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(StoreLineTest, CompleteStoreSendsThePackedSlotsThenReadsBackAndVerifies) {
    startUnit();
    const std::vector<std::string> records = packed();
    std::size_t characters = 0;
    for (const auto& r : records) characters += r.size();
    ASSERT_EQ(characters, 590u);
    dialogs.answers = {Answer::Yes};

    storeIntoDevice(sctx, offerLog);

    EXPECT_EQ(dialogs.texts(), (Lines{kConfirm, "VERIFY SUCEEDED !"}));
    // "<" and the 59 texts, nothing after slot 59 but the read-back.
    EXPECT_EQ(unit().received(),
              concat(concat({"RX ?", "RX ^", "RX ?"}, storeFrames(records)), {"RX ?", "RX >"}));
    EXPECT_EQ(unit().sentRecords(), records);  // the read-back gives back what was stored
    EXPECT_EQ(window.text(ctl::TxtFacilityName), records[51] + records[52]);
    EXPECT_EQ(window.text(ctl::TxtCancelPhNr), "Release\r\n ");
    EXPECT_EQ(window.tag(ctl::CmdVerify), "true");
    EXPECT_EQ(logOffers, 1);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(state.VersionChecked);
    EXPECT_FALSE(state.StoreFailed);
    EXPECT_EQ(window.text(ctl::LabelStatus), "");
    expectAtRest();
}

TEST_F(StoreLineTest, OtherVersionSendsNothingMoreAndLeavesThePortOpen) {
    startUnit({"--version", "VER_ORIR-4"});
    dialogs.answers = {Answer::Yes};
    storeIntoDevice(sctx, offerLog);

    EXPECT_EQ(dialogs.texts(), (Lines{"NOT COMPATIBLE Device Soft Version !"}));
    EXPECT_EQ(unit().received(), (Lines{"RX ?", "RX ^"}));
    EXPECT_EQ(window.text(ctl::TxtDeviceSoftVersion), "VER_ORIR-4");
    EXPECT_TRUE(port.isOpen());
    EXPECT_FALSE(state.VersionChecked);
    expectAtRest();
}

TEST_F(StoreLineTest, NoAtTheConfirmationThenTheNextReadSkipsItsVersionPhase) {
    startUnit();
    state.Slots[1] = "untouched";
    dialogs.answers = {Answer::No};
    storeIntoDevice(sctx, offerLog);

    EXPECT_EQ(dialogs.texts(), (Lines{kConfirm}));
    EXPECT_EQ(unit().received(), (Lines{"RX ?", "RX ^"}));
    EXPECT_EQ(state.Slots[1], "untouched");
    EXPECT_TRUE(state.VersionChecked);
    EXPECT_TRUE(port.isOpen());
    expectAtRest();

    ReadFromDevice(sctx);
    EXPECT_EQ(unit().received(), (Lines{"RX ?", "RX ^", "RX ?", "RX >"}));
    EXPECT_FALSE(state.VersionChecked);
}

TEST_F(StoreLineTest, UnitStopsAskingAfterSlot20IsReadBackAndSaidToHoldAMix) {
    startUnit({"--no-ready-after", "20"});
    // The wait for slot 21's "!" runs out after 400000 turns of 1 us; the
    // read-back then waits as usual.
    window.onStatus = [this](const std::string& text) {
        if (text == "Downloading ParameterNumber = 20") sctx.turnFloor = 1us;
    };
    Lines statusAtBox;
    dialogs.onShow = [&] {
        statusAtBox.push_back(window.text(ctl::LabelStatus));
        sctx.turnFloor = ctx.turnFloor;
    };
    dialogs.answers = {Answer::Yes};
    const std::vector<std::string> records = packed();
    const OperationOutcome outcome = storeIntoDevice(sctx, offerLog);

    EXPECT_EQ(dialogs.texts(),
              (Lines{kConfirm, "TIMEOUT!   Check Serial Connection ! Waiting for Ready 11111111",
                     "STORE cut short after record 20 of 59: the unit now holds a mix of new and "
                     "old values. It must be stored again."}));
    ASSERT_EQ(statusAtBox.size(), 3u);
    EXPECT_EQ(statusAtBox[1], "Downloading ParameterNumber = 20");
    EXPECT_EQ(unit().received(),
              concat(concat({"RX ?", "RX ^", "RX ?"},
                            storeFrames({records.begin(), records.begin() + 20})),
                     {"RX ?", "RX >"}));
    // The yellow area shows what the unit holds: new up to slot 20, old after.
    const Lines held = unit().sentRecords();
    ASSERT_EQ(held.size(), 59u);
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        EXPECT_EQ(state.Slots[slot], held[slot - 1]) << "slot " << slot;
    EXPECT_EQ(held[19], records[19]);
    EXPECT_FALSE(outcome.verified);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(state.StoreFailed);
    EXPECT_EQ(logOffers, 0);
    EXPECT_EQ(window.text(ctl::LabelStatus), "");
    expectAtRest();
}

TEST_F(StoreLineTest, LineDroppedBetweenSlotsIsSaidOnceWithoutAReadBackOrATimeoutBox) {
    startUnit({"--drop-after", "30"});
    // The simulator is gone with its device; as the read-back starts, COM1
    // has come to stand for another unit. The read-back must not read it.
    UnitSimProcess other(home(), 2, {});
    ASSERT_TRUE(other.running());
    window.onStatus = [&](const std::string& text) {
        if (text != "Trying to Connect! ") return;
        const std::string link = home() + "/.quarvo/com1";
        std::filesystem::remove(link);
        std::filesystem::create_symlink(other.ptyPath(), link);
    };
    dialogs.answers = {Answer::Yes};
    const auto start = std::chrono::steady_clock::now();
    storeIntoDevice(sctx, offerLog);
    const auto took = std::chrono::steady_clock::now() - start;

    // No read-back reaches for a unit gone with the line (nor for the one
    // COM1 stands for by now), no Verify: the lost line is said once.
    const Lines boxes = dialogs.texts();
    ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0], kConfirm);
    EXPECT_EQ(boxes[1], lostLineBox());
    EXPECT_LT(took, 3s);  // no ready budget waited out on the dead line
    EXPECT_EQ(unit().received().back(), "RX RECORD 30 \"6         \"");
    EXPECT_TRUE(other.received().empty());
    EXPECT_FALSE(state.StoreFailed);
    EXPECT_FALSE(state.VersionChecked);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(logOffers, 0);
    expectAtRest();
}

// A unit stored and verified once gets the same values again, and the line
// is lost after record 20: the yellow area still agrees with the green, but
// the read-back cannot reach the unit, so nothing may verify or be logged.
TEST_F(StoreLineTest, LineLostInASecondStoreOfTheSameValuesNeverVerifies) {
    startUnit();
    dialogs.answers = {Answer::Yes};
    storeIntoDevice(sctx, offerLog);
    ASSERT_EQ(dialogs.texts().back(), "VERIFY SUCEEDED !");
    ASSERT_EQ(logOffers, 1);

    startUnit({"--drop-after", "20"});
    window.onStatus = [this](const std::string& text) {
        if (text != "Trying to Connect! ") return;
        const std::string link = home() + "/.quarvo/com1";
        std::filesystem::remove(link);
        std::filesystem::create_symlink("/dev/quarvo-no-such-tty", link);
    };
    dialogs.shown.clear();
    logOffers = 0;
    dialogs.answers = {Answer::Yes};
    storeIntoDevice(sctx, offerLog);

    const Lines boxes = dialogs.texts();
    ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes[0], kConfirm);
    EXPECT_EQ(boxes[1], lostLineBox());
    EXPECT_EQ(logOffers, 0);
    EXPECT_EQ(unit().received().back(), "RX RECORD 20 \"" + escapeBytes(packed()[19]) + "\"");
    expectAtRest();
}

TEST_F(StoreLineTest, PortThatDoesNotExistShowsOnlyTheStoresOwnBox) {
    std::filesystem::create_directories(home() + "/.quarvo");
    std::filesystem::create_symlink("/dev/quarvo-no-such-tty", home() + "/.quarvo/com3");
    state.PortNumber = 3;
    std::vector<std::string> statuses;
    window.onStatus = [&](const std::string& text) { statuses.push_back(text); };
    storeIntoDevice(sctx, offerLog);

    EXPECT_EQ(dialogs.texts(), (Lines{"Device Soft Version Couldn't be UpLoaded !!       "}));
    EXPECT_EQ(statuses, (Lines{"Trying to Connect (Device Soft Version UpLoading) !",
                               "Device Soft Version --> NOT UPLoaded !!      ", ""}));
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(state.VersionChecked);
    expectAtRest();
}

// How long STORE -> read-back -> Verify takes against what the line needs:
// every character at 9600 baud plus the simulator's quiet times. The
// simulator paces only its own characters (the PC's reach it at once through
// the pseudo-terminal), so the time it can take at the least is its own
// characters plus the quiet times; a real line would also carry the PC's.
TEST_F(StoreLineTest, StoreReadBackVerifyTakesLittleMoreThanTheLineNeeds) {
    startUnit();
    constexpr double kCharMs = 1.042, kGapMs = kUnitGapMs, kSettleMs = 10.0;
    const int unitChars = (1 + 10 + 10) + (1 + 59) + (1 + 59 * 10 + 10);
    const int pcChars = (1 + 1) + (1 + 1 + 590) + (1 + 1);
    const double quietMs = 2 * kGapMs  // before the version record and its terminator
                           + kGapMs + 59 * kSettleMs  // before the first "!", after each record
                           + 60 * kGapMs;  // before each read-back record and the terminator
    const double simulatedMs = unitChars * kCharMs + quietMs;
    const double bothWaysMs = simulatedMs + pcChars * kCharMs;

    double worst = 0;
    for (int run = 1; run <= 3; ++run) {
        dialogs.shown.clear();
        dialogs.answers = {Answer::Yes};
        const auto start = std::chrono::steady_clock::now();
        storeIntoDevice(sctx, offerLog);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ASSERT_EQ(dialogs.texts(), (Lines{kConfirm, "VERIFY SUCEEDED !"}));
        worst = std::max(worst, ms / simulatedMs);
        std::printf(
            "store+read-back+verify %d: %.0f ms; unit's characters + quiet times %.0f ms (ratio "
            "%.3f); all characters both ways + quiet times %.0f ms (ratio %.3f)\n",
            run, ms, simulatedMs, ms / simulatedMs, bothWaysMs, ms / bothWaysMs);
    }
    EXPECT_LT(worst, 1.3);
}

}  // namespace
}  // namespace quarvo::line
