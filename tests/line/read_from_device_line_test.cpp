// READ from Device through a pseudo-terminal against the simulated unit.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/device/read_from_device.h"
#include "core/link/serial_link.h"
#include "core/params/slot_table.h"
#include "sim_fixture.h"

namespace quarvo::line {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// The PC's soft version as the window holds it, with trailing blanks and line breaks; a unit
// answering VER_ORIR-3 passes the version check, while one answering VER_ORIR-4 gets the NOT
// COMPATIBLE box.
const std::string kPcStart = "VER_ORIR-3 \r\n \r\n       \r\n";
// Put into every yellow box and the device version box before each test, so a test can tell a box
// the READ wrote from one it left alone.
const std::string kOld = "(as before)";

class ReadLineTest : public SimLineTest {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        controls.setText(ctl::TxtPCSoftVersion, kPcStart);
        controls.setText(ctl::TxtDeviceSoftVersion, kOld);
        // Every slot of the table gets the marker, including kinds that expectYellowShows skips,
        // so yellowUnchanged covers them all.
        for (const SlotBinding& b : kSlotTable) controls.setText(b.yellow, kOld);
    }

    // The yellow text boxes and captions hold the unit's records, untrimmed.
    void expectYellowShows(const Lines& records) {
        // One record per slot; slot numbers start at 1, so slot N is compared with records[N - 1].
        ASSERT_EQ(records.size(), 59u);
        for (const SlotBinding& b : kSlotTable) {
            // Only text boxes and light captions are compared as text; every other slot kind is
            // skipped here.
            if (b.kind != SlotKind::Text && b.kind != SlotKind::LightCaption) continue;
            EXPECT_EQ(controls.text(b.yellow), records[b.slot - 1]) << b.yellow.str();
        }
    }
    // True only if no yellow control was written at all, so a READ that wrote even the first
    // records before failing counts as changed.
    bool yellowUnchanged() const {
        for (const SlotBinding& b : kSlotTable)
            if (controls.text(b.yellow) != kOld) return false;
        return true;
    }
    // The end state of every READ, whether done or failed: buttons enabled, status empty, all
    // three flags cleared (VersionChecked too, even after success) and the yellow hand back at
    // left 5760.
    void expectCommonEnd() {
        EXPECT_TRUE(operationButtonsEnabled());
        EXPECT_EQ(controls.text(ctl::LabelStatus), "");
        EXPECT_FALSE(state.YellowHandActive);
        EXPECT_FALSE(state.ReadChainActive);
        EXPECT_FALSE(state.VersionChecked);
        EXPECT_EQ(controls.left(ctl::ImgYellowHand), 5760);
    }
};

TEST_F(ReadLineTest, CompleteReadFillsTheYellowAreaAndClosesThePort) {
    startUnit();
    ReadFromDevice(ctx);

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(port.isOpen());
    // The version phase sends "?" then "^", and the read phase sends "?" then ">".
    EXPECT_EQ(unit().received(), (Lines{"RX ?", "RX ^", "RX ?", "RX >"}));
    const Lines records = unit().sentRecords();
    expectYellowShows(records);
    // Trailing blanks and the Cancel number's line break arrive intact.
    EXPECT_EQ(controls.text(ctl::TxtCancelPhNr), "Release\r\n ");
    // The device version box gets the unit's version without the padding that kPcStart carries.
    EXPECT_EQ(controls.text(ctl::TxtDeviceSoftVersion), "VER_ORIR-3");
    expectCommonEnd();
}

// Stands for the box that says the line was lost, which names the terminal.
const std::string kLostLine = "(line lost)";

// One failing unit: the simulator's options, whether the version counts as already checked, the
// commands the unit must have received, the boxes in the order they appear, and whether the port
// stays open.
struct FailingUnit {
    const char* name;
    Lines options;
    bool versionChecked;
    Lines received;
    Lines messages;
    bool portOpen;
    std::chrono::nanoseconds floor;  // 0: the real one
};

// gtest prints a parameter through this, so a failure names the case instead of dumping its
// fields.
void PrintTo(const FailingUnit& c, std::ostream* os) {
    *os << c.name;
}

class FailingUnitLineTest : public ReadLineTest,
                            public ::testing::WithParamInterface<FailingUnit> {};

TEST_P(FailingUnitLineTest, EndsWithItsMessageAndTheButtonsEnabled) {
    const FailingUnit& c = GetParam();
    // A zero floor keeps the context's own floor; a positive one shortens every budget, which
    // keeps the silent cases short.
    if (c.floor.count() > 0) lowerTurnFloor(c.floor);
    startUnit(c.options);
    // With this set the READ skips its version phase, so the two silent cases differ only here and
    // get different timeout boxes.
    state.VersionChecked = c.versionChecked;

    ReadFromDevice(ctx);

    Lines messages = c.messages;
    for (std::string& m : messages)
        if (m == kLostLine) m = lostLineBox();
    // The whole list is compared, so a box shown twice or in another order fails.
    EXPECT_EQ(dialogs.texts(), messages);
    // The table decides: the version and record timeouts leave the port open, while the silent and
    // dropped-line cases close it.
    EXPECT_EQ(port.isOpen(), c.portOpen);
    EXPECT_EQ(unit().received(), c.received);
    // No failure may show part of a reply in the yellow area.
    EXPECT_TRUE(yellowUnchanged());
    expectCommonEnd();
}

// Both phases' commands reached the unit before the failure.
const Lines kVersionThenRead{"RX ?", "RX ^", "RX ?", "RX >"};
INSTANTIATE_TEST_SUITE_P(
    Faults, FailingUnitLineTest,
    ::testing::Values(
        FailingUnit{"otherVersion",
                    {"--version", "VER_ORIR-4"},
                    false,
                    {"RX ?", "RX ^"},
                    {"NOT COMPATIBLE ! Device Soft Version Different from PC Soft Version!"},
                    true,
                    0ns},
        FailingUnit{"terminatorForVersion",
                    {"--immediate-terminator"},
                    false,
                    {"RX ?", "RX ^"},
                    {"TIMEOUT ! Check Serial Connection ! Lost connection (Soft Version, "
                     "Read-Button2_1)"},
                    true,
                    0ns},
        FailingUnit{"fiftyEightRecords",
                    {"--early-terminator", "58"},
                    false,
                    kVersionThenRead,
                    {"TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading "
                     "Parameters)222222"},
                    true,
                    0ns},
        FailingUnit{"sixtiethRecord",
                    {"--missing-terminator"},
                    false,
                    kVersionThenRead,
                    {"TIMEOUT ! Check Serial Connection ! Lost connection (UpLoading "
                     "Parameters)"},
                    true,
                    0ns},
        // 400000 turns on a floor of 1 us: 0.4 s instead of 10 s.
        FailingUnit{"silent",
                    {"--silent"},
                    false,
                    {"RX ?"},
                    {"TIMEOUT! Check Serial Connection ! (Soft Version, Read-Button1) "},
                    false,
                    1us},
        FailingUnit{"silentAfterStore",
                    {"--silent"},
                    true,
                    {"RX ?"},
                    {"TIMEOUT!    Check Serial Connection. Trying to connect !"},
                    false,
                    1us},
        // The line goes in the middle of the records: the loss is said once.
        FailingUnit{"lineDropped",
                    {"--drop-after", "30"},
                    false,
                    kVersionThenRead,
                    {kLostLine},
                    false,
                    0ns}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the read phase's "?" and ">" reach the unit, and the device version box keeps its marker
// because no version was asked for.
TEST_F(ReadLineTest, ReadAfterACheckedVersionSkipsTheVersionPhase) {
    startUnit();
    state.VersionChecked = true;
    ReadFromDevice(ctx);

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(unit().received(), (Lines{"RX ?", "RX >"}));
    EXPECT_EQ(controls.text(ctl::TxtDeviceSoftVersion), kOld);
    expectYellowShows(unit().sentRecords());
    expectCommonEnd();
}

TEST_F(ReadLineTest, PortThatDoesNotExistGetsOneClearMessage) {
    // COM3 stands for a device that is not there.
    std::filesystem::create_directories(home() + "/.quarvo");
    std::filesystem::create_symlink("/dev/quarvo-no-such-tty", home() + "/.quarvo/com3");
    // No unit is started, so startUnit never sets the port number; the test sets COM3 itself.
    state.PortNumber = 3;

    ReadFromDevice(ctx);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    const std::string& text = dialogs.shown[0].text;
    // The box names both the COM number and the device the link points to.
    EXPECT_NE(text.find("COM3 (/dev/quarvo-no-such-tty)"), std::string::npos) << text;
    EXPECT_NE(text.find("assigns one to COM3"), std::string::npos) << text;
    EXPECT_FALSE(port.isOpen());
    expectCommonEnd();
}

TEST_F(ReadLineTest, PortHeldByAnotherProgramGetsOneClearMessage) {
    startUnit();
    // A second port in this process opens COM1 first, so the READ's own port cannot get it and the
    // unit receives nothing.
    qt_platform::NativeSerialPort other;
    other.setPortNumber(1);
    other.open();
    ASSERT_TRUE(other.isOpen());

    ReadFromDevice(ctx);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    const std::string& text = dialogs.shown[0].text;
    EXPECT_NE(text.find("COM1 (" + unit().ptyPath() + ")"), std::string::npos) << text;
    EXPECT_NE(text.find("Another program is using this port"), std::string::npos) << text;
    EXPECT_TRUE(unit().received().empty());
    expectCommonEnd();
}

// How long a complete read takes against what the line itself needs: the
// characters at 9600 baud both ways plus the simulator's gaps.
TEST_F(ReadLineTest, CompleteReadTakesLittleMoreThanTheLineNeeds) {
    startUnit();
    constexpr double kCharMs = 1.042, kGapMs = kUnitGapMs;
    const int unitChars = 1 + 10 + 10 + 1 + 59 * 10 + 10;  // "!", version, terminator, "!", records
    const int pcChars = 4;                                 // "?^?>"
    const int gaps = 2 + 60;  // before and between the version records, the same for the read
    // With kUnitGapMs at 15: 626 characters × 1.042 ms ≈ 652 ms, plus 62 gaps × 15 ms = 930 ms,
    // gives about 1582 ms; the 1.3 limit allows about 2057 ms.
    const double lineMs = (unitChars + pcChars) * kCharMs + gaps * kGapMs;

    double worst = 0;
    // Three READs against the same unit; the worst ratio is checked, so one slow run is enough to
    // fail.
    for (int run = 0; run < 3; ++run) {
        dialogs.shown.clear();
        const auto start = std::chrono::steady_clock::now();
        ReadFromDevice(ctx);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        ASSERT_TRUE(dialogs.shown.empty());
        worst = std::max(worst, ms / lineMs);
        std::printf("read %d: %.0f ms, line %.0f ms, ratio %.3f\n", run + 1, ms, lineMs,
                    ms / lineMs);
    }
    // Waiting between turns must not add up: a 1 ms wait per record is already 6%.
    EXPECT_LT(worst, 1.3);
}

// While a read waits for a silent unit, the loop sleeps between turns.
TEST_F(ReadLineTest, WaitingForASilentUnitUsesLittleCpu) {
    lowerTurnFloor(5us);  // the handshake budget lasts 2 s
    startUnit({"--silent"});
    // User plus system time of the whole process across the READ; the simulator runs as a separate
    // process and does not count.
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    ReadFromDevice(ctx);
    const double wallS =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    getrusage(RUSAGE_SELF, &after);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    const double cpuS = seconds(after.ru_utime) - seconds(before.ru_utime) +
                        seconds(after.ru_stime) - seconds(before.ru_stime);
    std::printf("silent unit: %.2f s waited, %.3f s CPU, %.1f%% of one core\n", wallS, cpuS,
                100 * cpuS / wallS);
    // At 5 us a turn, the budget of 400000 turns lasts 2 s, so a shorter wait means the budget was
    // not waited out.
    EXPECT_GE(wallS, 2.0);
    EXPECT_LT(cpuS / wallS, 0.25);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace quarvo::line
