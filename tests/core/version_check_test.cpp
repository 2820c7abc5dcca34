// The read's software-version sequence against a scripted unit.

#include "core/device/version_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "link_test_world.h"

namespace quarvo::test {
namespace {

// The PC-side version text carries trailing blanks and CR/LF breaks; the "same" case still comes
// out Compatible, so the comparison ignores them.
const std::string kPcStart = "VER_ORIR-3 \r\n \r\n       \r\n";
const std::string kOld = "(as before)";

const std::string k2_0 =
    "TIMEOUT ! Check Serial Connection ! Lost connection (Soft Version, Read--Button2_0)";
const std::string k2_1 =
    "TIMEOUT ! Check Serial Connection ! Lost connection (Soft Version, Read-Button2_1)";
const std::string k2_2 =
    "TIMEOUT ! Check Serial Connection ! Lost connection (Soft Version, Read-Button2_2)";
const std::string kIncompatible =
    "NOT COMPATIBLE ! Device Soft Version Different from PC Soft Version!";

// One scripted run of ReadSoftVersion: what the unit sends, and every trace that run must leave on
// the dialogs, the port, the version text box, the version slot and the status label.
struct VersionCase {
    const char* name;
    std::string pcVersion;
    // The record is handed to the scripted unit as given, so a blank-only record is still sent as
    // a record, unlike an empty one.
    std::string version;       // the unit's version record, empty: none
    std::string afterVersion;  // what follows it, empty: nothing
    // When true, the test appends afterVersion to version before the run, so the unit delivers
    // both records in a single read rather than in two.
    bool glued;                // both in one take
    VersionOutcome outcome;
    // Dialog texts in the order shown; empty when the run must stay silent.
    std::vector<std::string> messages;
    bool portOpen;
    // Also compared raw, so blanks in a blank-only unit record must survive onto the display even
    // though they are ignored when comparing.
    std::string shownVersion;  // TxtDeviceSoftVersion afterwards
    // Expected contents of state.Slots[kVersionSlot] after the run; it can differ from
    // shownVersion, because the slot is written at an earlier stage than the text box.
    std::string slot60;
    // LabelStatus text after the run; the value tells which stage a failure stopped at.
    std::string status;
};

// googletest calls this overload to print a parameter, so failure output shows the case name
// instead of a byte dump of the struct.
void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the VersionCase parameter to LinkWorld, which supplies the controls, state, scripted unit,
// port, dialogs and ctx used in the test body.
class ReadSoftVersionTest : public LinkWorld, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ReadSoftVersionTest, FetchesShowsAndComparesTheUnitsVersion) {
    const VersionCase& c = GetParam();
    controls.setText(ctl::TxtPCSoftVersion, c.pcVersion);
    // The box and the slot both start at a marker, so each case can prove whether ReadSoftVersion
    // overwrote them; the two failing cases leave the box at kOld.
    controls.setText(ctl::TxtDeviceSoftVersion, kOld);
    state.Slots[kVersionSlot] = kOld;
    unit.version = c.version;
    unit.afterVersion = c.afterVersion;
    // Glues the two records into one take and clears the second, so the unit sends nothing after
    // the combined record.
    if (c.glued) {
        unit.version += unit.afterVersion;
        unit.afterVersion.clear();
    }
    std::vector<std::string> statusWhileBoxShown;
    // The label is sampled at each dialog show because Incompatible runs end with an empty status,
    // and only this capture shows what was displayed beside the box.
    dialogs.onShow = [&] { statusWhileBoxShown.push_back(controls.text(ctl::LabelStatus)); };

    EXPECT_EQ(ReadSoftVersion(ctx), c.outcome);

    EXPECT_EQ(dialogs.texts(), c.messages);
    EXPECT_EQ(port.isOpen(), c.portOpen);
    EXPECT_EQ(controls.text(ctl::TxtDeviceSoftVersion), c.shownVersion);
    EXPECT_EQ(state.Slots[kVersionSlot], c.slot60);
    EXPECT_EQ(controls.text(ctl::LabelStatus), c.status);
    // Every case, whatever its outcome, writes exactly "?" and then "^"; the silent-unit test
    // below shows that "^" is sent only once the first step is answered.
    EXPECT_EQ(port.writes, (std::vector<std::string>{"?", "^"}));
    // Both flags are expected set even on Failed and Incompatible outcomes, so they are raised
    // regardless of how the comparison ends.
    EXPECT_TRUE(state.YellowHandActive);
    EXPECT_TRUE(state.ReadChainActive);
    // Only the Incompatible cases show a dialog whose status is checked mid-display; the other
    // cases show no dialog or a timeout text.
    if (c.outcome == VersionOutcome::Incompatible) {
        EXPECT_EQ(statusWhileBoxShown,
                  std::vector<std::string>{"NOT COMPATIBLE Device Soft Version !!!   "});
    }
}

// Short alias for the record the unit sends to end its answer.
const std::string T = kTerminatorRecord;
// Status left after a Compatible comparison.
const std::string kOk = "Device Soft Version OK !  (Read-Button) ";
// Status left when the version record arrived but a second version record came where the
// terminator belonged.
const std::string kAfterRecord = "Uploading Device Soft Version ";
// The parameter name lambda turns each case name into the test instance name, for example
// Units/ReadSoftVersionTest.glued.
INSTANTIATE_TEST_SUITE_P(Units, ReadSoftVersionTest,
                         ::testing::Values(VersionCase{"same",
                                                       kPcStart,
                                                       "VER_ORIR-3",
                                                       T,
                                                       false,
                                                       VersionOutcome::Compatible,
                                                       {},
                                                       true,
                                                       "VER_ORIR-3",
                                                       "VER_ORIR-3",
                                                       kOk},
                                           VersionCase{"blanksAndBreaksIgnored",
                                                       " VER_\tORIR\r\n-3 ",
                                                       "VER_ORIR-3",
                                                       T,
                                                       false,
                                                       VersionOutcome::Compatible,
                                                       {},
                                                       true,
                                                       "VER_ORIR-3",
                                                       "VER_ORIR-3",
                                                       kOk},
                                           VersionCase{"otherCase",
                                                       kPcStart,
                                                       "ver_orir-3",
                                                       T,
                                                       false,
                                                       VersionOutcome::Incompatible,
                                                       {kIncompatible},
                                                       true,
                                                       "ver_orir-3",
                                                       "ver_orir-3",
                                                       ""},
                                           VersionCase{"otherVersion",
                                                       kPcStart,
                                                       "VER_ORIR-4",
                                                       T,
                                                       false,
                                                       VersionOutcome::Incompatible,
                                                       {kIncompatible},
                                                       true,
                                                       "VER_ORIR-4",
                                                       "VER_ORIR-4",
                                                       ""},
                                           VersionCase{"clearedPcAllBlankUnit",
                                                       "",
                                                       "  \r\n  \t   ",
                                                       T,
                                                       false,
                                                       VersionOutcome::Compatible,
                                                       {},
                                                       true,
                                                       "  \r\n  \t   ",
                                                       "  \r\n  \t   ",
                                                       kOk},
                                           VersionCase{"clearedPcRealUnit",
                                                       "",
                                                       "VER_ORIR-3",
                                                       T,
                                                       false,
                                                       VersionOutcome::Incompatible,
                                                       {kIncompatible},
                                                       true,
                                                       "VER_ORIR-3",
                                                       "VER_ORIR-3",
                                                       ""},
                                           VersionCase{
                                               "terminatorAtOnce",
                                               kPcStart,
                                               T,
                                               "",
                                               false,
                                               VersionOutcome::Failed,
                                               {k2_1},
                                               true,
                                               kOld,
                                               kOld,
                                               "Uploading Device Soft Version  (Read-Button).."},
                                           VersionCase{"secondVersionRecord",
                                                       kPcStart,
                                                       "VER_ORIR-3",
                                                       "VER_ORIR-3",
                                                       false,
                                                       VersionOutcome::Failed,
                                                       {k2_2},
                                                       true,
                                                       kOld,
                                                       "VER_ORIR-3",
                                                       kAfterRecord},
                                           // Both records in one take: counted, they are
                                           // the version record and the terminator.
                                           VersionCase{"glued",
                                                       kPcStart,
                                                       "VER_ORIR-3",
                                                       T,
                                                       true,
                                                       VersionOutcome::Compatible,
                                                       {},
                                                       true,
                                                       "VER_ORIR-3",
                                                       "VER_ORIR-3",
                                                       kOk}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the unit's ready reply cleared, the handshake never completes. The run fails with one
// timeout dialog, the port ends closed and "^" is never written. The version box keeps kOld, and
// the status stays at the connecting text set before the handshake.
TEST_F(LinkWorld, SilentUnitTimesOutInTheHandshakeWithItsMessageOnce) {
    controls.setText(ctl::TxtDeviceSoftVersion, kOld);
    unit.ready.clear();
    EXPECT_EQ(ReadSoftVersion(ctx), VersionOutcome::Failed);
    EXPECT_EQ(dialogs.texts(),
              std::vector<std::string>{
                  "TIMEOUT! Check Serial Connection ! (Soft Version, Read-Button1) "});
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.written().find('^'), std::string::npos);
    EXPECT_EQ(controls.text(ctl::TxtDeviceSoftVersion), kOld);
    EXPECT_EQ(controls.text(ctl::LabelStatus),
              "Trying to Connect (Device Soft Version Read-Button) !");
}

// Runs exchangeSoftVersion directly against a port whose opens fail, once with
// kReadSoftVersionTexts and once with explainUnopenedPort turned off.
TEST_F(LinkWorld, PortThatCannotBeOpenedIsExplainedOnlyWhereAsked) {
    port.failOpens = 2;
    // The dialog must name both the logical port and the device path, for example PortNumber 2
    // with "/dev/ttyS1" gives "COM2 (/dev/ttyS1)", and must include the system's reason text.
    port.openError = {PortOpenError::Kind::Busy, "/dev/ttyS1", "Device or resource busy"};
    state.PortNumber = 2;
    EXPECT_EQ(exchangeSoftVersion(ctx, kReadSoftVersionTexts),
              VersionExchangeOutcome::PortNotOpened);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.shown[0].text.find("COM2 (/dev/ttyS1)"), std::string::npos);
    EXPECT_NE(dialogs.shown[0].text.find("Device or resource busy"), std::string::npos);
    // A port that never opened receives no writes at all.
    EXPECT_TRUE(port.writes.empty());

    // Without the explanation (the store), it ends at the handshake, silently.
    SoftVersionTexts quiet = kReadSoftVersionTexts;
    quiet.explainUnopenedPort = false;
    // Failures are set again and old dialogs dropped, so the second exchange meets the same
    // unopenable port and the emptiness check sees only this run.
    port.failOpens = 2;
    dialogs.shown.clear();
    // The quiet texts change both the outcome, PortClosed instead of PortNotOpened, and the
    // dialogs, none instead of one.
    EXPECT_EQ(exchangeSoftVersion(ctx, quiet), VersionExchangeOutcome::PortClosed);
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace quarvo::test
