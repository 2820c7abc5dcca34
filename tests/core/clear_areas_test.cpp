/*
 * Tests the Cancel Yellow Area and Cancel Green Area actions, each of which asks a yes/no question
 * first. The fixture starts a window, dirties every control's text and background, moves the date
 * lists and disables READ, STORE and Verify, then snapshots it. The expected window begins as that
 * snapshot, and only the controls a Yes answer should change are overwritten. So with No, the
 * window must come back untouched. The parameters cross Yes and No with an open or closed port.
 * The dialog hook records whether the port was already closed when the question appeared.
 */
#include "core/editing/clear_areas.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "core/controls/control_id.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "core/text/colour.h"
#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "silent_port.h"

namespace quarvo {
namespace {

using test::ControlState;
using test::FakeClock;
using test::FakeControls;
using test::FakeDialogs;
using test::FakePump;

using Window = std::map<std::string, ControlState>;

// Compares every ControlState field by control name. A size mismatch or a missing name ends this
// helper early, so extra or missing controls fail before the per-field checks.
void expectSameWindow(const Window& actual, const Window& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, want] : expected) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << name;
        const ControlState& got = found->second;
        EXPECT_EQ(got.text, want.text) << name;
        EXPECT_EQ(got.background, want.background) << name;
        EXPECT_EQ(got.enabled, want.enabled) << name;
        EXPECT_EQ(got.visible, want.visible) << name;
        EXPECT_EQ(got.left, want.left) << name;
        EXPECT_EQ(got.index, want.index) << name;
    }
}

// The scripted dialog answer, and whether the port is open when the action starts.
struct CancelCase {
    Answer answer;
    bool portOpen;
};

void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << (c.answer == Answer::Yes ? "Yes" : "No") << (c.portOpen ? ", port open" : "");
}

// A window after a read and some edits: every control holds something that
// no reset would put there, and READ, STORE and Verify are disabled.
class ClearAreas : public ::testing::TestWithParam<CancelCase> {
  protected:
    ClearAreas() {
        applyInitialContent(window);
        runStartUpSequence(state, window, clock);
        // Every control gets the same foreign text and background, so any control the action
        // changes, or wrongly leaves alone, shows in the comparison.
        for (const auto& [name, control] : window.all()) {
            window.at(ControlId(name)).text = "dirty";
            window.at(ControlId(name)).background = 0x00010203;
        }
        // Index 2 differs from the indexes the green reset picks for the clock's year, month and
        // day.
        for (const ControlId& list : {ctl::ComboNewYear, ctl::ComboNewMonth, ctl::ComboNewDate}) {
            window.setIndex(list, 2);
        }
        for (const ControlId& button :
             {ctl::CmdReadDevice, ctl::CmdStoreNextValues, ctl::CmdVerify}) {
            window.setEnabled(button, false);
        }
        // Slots and PortNumber are checked after the question to show that neither action touches
        // them.
        state.Slots[1] = "Y         ";
        state.PortNumber = 2;
        // The green reset picks the date list indexes from this clock value.
        clock.date = {2010, 7, 4};

        // One answer is queued, so a second question would find none. The onShow hook captures the
        // port state at the moment the question is shown.
        dialogs.answers.push_back(GetParam().answer);
        if (GetParam().portOpen) port.open();
        dialogs.onShow = [this] { portOpenAtQuestion = port.isOpen(); };
        // The snapshot is taken after all setup, so any later difference comes from the action
        // itself.
        before = window.all();
    }

    // Overrides only the expected text. Background, enabled state, visibility, position and index
    // keep the snapshot's values.
    void set(const ControlId& id, const std::string& text) { expected[id.str()].text = text; }

    // Both actions must ask exactly once, as a question titled Cancel, with the port closed before
    // the question shows and still closed afterwards, whatever the answer.
    void expectQuestion(const std::string& text) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, text);
        EXPECT_EQ(dialogs.shown[0].title, "Cancel");
        EXPECT_TRUE(dialogs.shown[0].question);
        EXPECT_FALSE(portOpenAtQuestion);
        EXPECT_FALSE(port.isOpen());
        EXPECT_EQ(state.Slots[1], "Y         ");
        EXPECT_EQ(state.PortNumber, 2);
    }

    ModVelmora state;
    FakeControls window;
    FakeDialogs dialogs;
    test::SilentPort port;
    FakeClock clock;
    FakePump pump{clock};
    Context ctx{state, window, dialogs, port, pump, clock};
    // Starts true, so a dialog that never calls onShow fails the closed-port check.
    bool portOpenAtQuestion = true;
    Window before;
    Window expected;
};

TEST_P(ClearAreas, CancelYellowAreaEmptiesTheYellowAreaOnYes) {
    cancelYellowArea(ctx);

    expectQuestion("        CANCEL YELLOW Area.");
    // With a No answer nothing is overwritten, so the window must equal the snapshot.
    expected = before;
    if (GetParam().answer == Answer::Yes) {
        for (const ControlId& id :
             {ctl::TxtMenuPhNr, ctl::TxtActivitiesPhNr, ctl::TxtMenuActivitiesDelay,
              ctl::TxtCancelPhNr, ctl::TxtFacilityName, ctl::TxtRoomNr, ctl::TxtYear, ctl::TxtMonth,
              ctl::TxtDate, ctl::TxtSerialNr, ctl::TxtDeviceSoftVersion}) {
            set(id, "");
        }
        // Every yellow row field of every input is emptied, and each yellow Light gets the
        // yellow-area colour back.
        for (Input input : kInputs) {
            for (RowField field : kRowFields) set(yellow(input, field), "");
            expected[yellow(input, RowField::Light).str()].background = colour::kYellowArea;
        }
    }
    expectSameWindow(window.all(), expected);
}

TEST_P(ClearAreas, CancelGreenAreaRestoresTheGreenDefaultsOnYes) {
    cancelGreenArea(ctx);

    expectQuestion("        CANCEL Green Area.");
    expected = before;
    if (GetParam().answer == Answer::Yes) {
        for (const ControlId& id :
             {ctl::TxtCancelNewPhNr, ctl::TxtMenuNewPhNr, ctl::TxtActivitiesNewPhNr,
              ctl::TxtMenuActivitiesNewDelay, ctl::TxtNewFacilityName, ctl::TxtNewRoomNr,
              ctl::TxtNewSerialNr, ctl::TxtPCSoftVersion}) {
            set(id, "");
        }
        // Green rows go back to their defaults: empty numbers, delay and light, Redial "Y", Silent
        // "N", Prio "6", and the green-area colour on the light.
        for (Input input : kInputs) {
            set(green(input, RowField::PhNr1), "");
            set(green(input, RowField::PhNr2), "");
            set(green(input, RowField::Delay), "");
            set(green(input, RowField::Redial1), "Y");
            set(green(input, RowField::Redial2), "Y");
            set(green(input, RowField::Silent), "N");
            set(green(input, RowField::Light), "");
            set(green(input, RowField::Prio), "6");
            expected[green(input, RowField::Light).str()].background = colour::kGreenArea;
        }
        expected[ctl::ComboNewYear.str()].index = 8;  // 2010
        // Month index 7 and day index 4 follow the clock's month and day, because index 0 of each
        // list is its heading.
        expected[ctl::ComboNewMonth.str()].index = 7;
        expected[ctl::ComboNewDate.str()].index = 4;
        // Yes re-enables READ and STORE.
        expected[ctl::CmdReadDevice.str()].enabled = true;
        expected[ctl::CmdStoreNextValues.str()].enabled = true;  // Verify stays disabled
    }
    expectSameWindow(window.all(), expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, ClearAreas,
                         ::testing::Values(CancelCase{Answer::Yes, false},
                                           CancelCase{Answer::Yes, true},
                                           CancelCase{Answer::No, false},
                                           CancelCase{Answer::No, true}));

// The question lets window events run; a port opened meanwhile is closed at the end.
TEST(cancelGreenArea, ClosesAPortOpenedWhileTheQuestionWasUp) {
    // Unlike the parameterised cases, the port starts closed and opens only while the question is
    // up. Closing it has to happen after the answer, not before the question.
    ModVelmora state;
    FakeControls window;
    FakeDialogs dialogs;
    test::SilentPort port;
    FakeClock clock;
    FakePump pump{clock};
    Context ctx{state, window, dialogs, port, pump, clock};
    dialogs.answers.push_back(Answer::Yes);
    dialogs.onShow = [&] { port.open(); };

    cancelGreenArea(ctx);

    EXPECT_FALSE(port.isOpen());
}

}  // namespace
}  // namespace quarvo
