/*
 * Checks that the operation buttons are disabled and re-enabled in fixed orders without touching
 * the exit button, and that the indicator helpers show, hide and move the yellow and green sides.
 * A recording subclass of the fake window logs each enable call before passing it on, so the order
 * itself can be compared. The indicator fixture starts from the initial window content. It checks
 * the visibility of both hands, both shapes and every picture in the read and store chains.
 */
#include "core/indicators/operation_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controls/control_id.h"
#include "core/state/initial_content.h"
#include "fake_controls.h"

namespace quarvo {
namespace {

using test::FakeControls;

// Records the order in which buttons are enabled or disabled.
class RecordingControls : public FakeControls {
  public:
    // Logs the control name with a + or - prefix, then forwards the call so the fake window's own
    // enabled state still changes.
    void setEnabled(const ControlId& id, bool enabled) override {
        calls.push_back((enabled ? "+" : "-") + id.str());
        FakeControls::setEnabled(id, enabled);
    }
    std::vector<std::string> calls;
};

TEST(OperationButtons, DisableAndEnableInTheirOrdersLeavingExitAlone) {
    RecordingControls window;
    disableOperationButtons(window);
    enableOperationButtons(window);
    // Disabling ends with the read button and enabling starts with it. No exit control appears in
    // either half.
    const std::vector<std::string> expected{
        "-CmdStoreNextValues",  "-CmdReadPalette",      "-CommStorePalette", "-Com_Cancel",
        "-CommClearYellowArea", "-CmdPortSelect",       "-CmdVerify",        "-CmdReadDevice",
        "+CmdReadDevice",       "+CmdStoreNextValues",  "+CmdReadPalette",   "+CommStorePalette",
        "+Com_Cancel",          "+CommClearYellowArea", "+CmdPortSelect",    "+CmdVerify"};
    EXPECT_EQ(window.calls, expected);
}

class Indicators : public ::testing::Test {
  protected:
    Indicators() { applyInitialContent(window); }

    void expectVisible(bool yellowHand, bool yellowShape, bool greenHand, bool greenShape,
                       bool readChain, bool storeChain) {
        EXPECT_EQ(window.visible(ctl::ImgYellowHand), yellowHand);
        EXPECT_EQ(window.visible(ctl::ShapeYellow), yellowShape);
        EXPECT_EQ(window.visible(ctl::ImgGreenHand), greenHand);
        EXPECT_EQ(window.visible(ctl::ShapeGreen), greenShape);
        for (int i = 0; i < ctl::kChainLength; ++i) {
            EXPECT_EQ(window.visible(ctl::PictureReadDevice(i)), readChain) << i;
            EXPECT_EQ(window.visible(ctl::PictureStoreInDevice(i)), storeChain) << i;
        }
    }

    ModVelmora state;
    FakeControls window;
};

TEST_F(Indicators, DataFromUnitShowsOnlyTheYellowSide) {
    // Showing the green side first hides the read chain, so after switching to the yellow side
    // both chains stay hidden.
    showDataToUnit(window);
    showDataFromUnit(window);
    // The READ chain is the operation's own business here; it was hidden by the store side.
    expectVisible(true, true, false, false, false, false);
}

TEST_F(Indicators, DataToUnitShowsOnlyTheGreenSideWithTheYellowHandHome) {
    // The yellow hand starts away from its home position, so the test can see the green-side
    // switch move it back to 5760.
    window.setLeft(ctl::ImgYellowHand, 5880);
    showDataFromUnit(window);
    showDataToUnit(window);
    expectVisible(false, false, true, true, false, true);
    EXPECT_EQ(window.left(ctl::ImgYellowHand), 5760);
}

TEST_F(Indicators, ReturnToRestUndoesABusyOperation) {
    // All four busy flags are set and one store-chain picture is hidden, to prove that rest clears
    // every flag and shows the whole of both chains again.
    state.YellowHandActive = state.ReadChainActive = true;
    state.GreenHandActive = state.StoreChainActive = true;
    showDataToUnit(window);
    window.setVisible(ctl::PictureStoreInDevice(3), false);
    window.setLeft(ctl::ImgYellowHand, 5880);
    window.setLeft(ctl::ImgGreenHand, 7680);

    returnIndicatorsToRest(state, window);

    EXPECT_FALSE(state.YellowHandActive || state.ReadChainActive || state.GreenHandActive ||
                 state.StoreChainActive);
    expectVisible(true, true, true, true, true, true);
    EXPECT_EQ(window.left(ctl::ImgYellowHand), 5760);
    EXPECT_EQ(window.left(ctl::ImgGreenHand), 7800);
}

}  // namespace
}  // namespace quarvo
