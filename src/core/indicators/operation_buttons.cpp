/*
 * Sets which operation buttons are enabled and where the activity indicators stand and which of
 * them show: the two hands, the two shapes, and the READ and STORE chains. Device operations call
 * disableOperationButtons and one of the show functions as they begin. At their end they call
 * enableOperationButtons and one of the rest functions. The rest functions clear the ModVelmora
 * flags that timer1Tick reads, which stops the movement, and then put the hands home.
 */
#include "core/indicators/operation_buttons.h"

#include "core/controls/control_id.h"
#include "core/state/indicator_positions.h"

namespace quarvo {
namespace {

// box maps a chain index from 0 to kChainLength-1 to that box's control, and both chains use this
// same length.
void setChainVisible(Controls& controls, ControlId (*box)(int), bool visible) {
    for (int i = 0; i < ctl::kChainLength; ++i) controls.setVisible(box(i), visible);
}

}  // namespace

void disableOperationButtons(Controls& controls) {
    // The buttons are disabled in one fixed order, kOperationButtonsDisableOrder, and enabled
    // again in another, kOperationButtonsEnableOrder.
    for (const ControlId& id : ctl::kOperationButtonsDisableOrder) controls.setEnabled(id, false);
}

void enableOperationButtons(Controls& controls) {
    for (const ControlId& id : ctl::kOperationButtonsEnableOrder) controls.setEnabled(id, true);
}

void showAllIndicators(Controls& controls) {
    for (const ControlId& id :
         {ctl::ImgYellowHand, ctl::ShapeYellow, ctl::ImgGreenHand, ctl::ShapeGreen}) {
        controls.setVisible(id, true);
    }
    setChainVisible(controls, ctl::PictureReadDevice, true);
    setChainVisible(controls, ctl::PictureStoreInDevice, true);
}

void returnReadIndicatorsToRest(ModVelmora& state, Controls& controls) {
    // Clearing both read flags stops timer1Tick from moving the yellow hand or the READ chain, so
    // the hand set home below stays there.
    state.YellowHandActive = false;
    state.ReadChainActive = false;
    showAllIndicators(controls);
    controls.setLeft(ctl::ImgYellowHand, hand::kYellowHome);
}

void returnIndicatorsToRest(ModVelmora& state, Controls& controls) {
    // Builds on the read rest, then does the same for the green hand and the STORE chain.
    returnReadIndicatorsToRest(state, controls);
    state.GreenHandActive = false;
    state.StoreChainActive = false;
    controls.setLeft(ctl::ImgGreenHand, hand::kGreenHome);
}

void showDataFromUnit(Controls& controls) {
    // Only the STORE chain is hidden here; the READ chain keeps whatever visibility it had.
    setChainVisible(controls, ctl::PictureStoreInDevice, false);
    controls.setVisible(ctl::ImgGreenHand, false);
    controls.setVisible(ctl::ShapeGreen, false);
    controls.setVisible(ctl::ImgYellowHand, true);
    controls.setVisible(ctl::ShapeYellow, true);
}

void showDataToUnit(Controls& controls) {
    controls.setVisible(ctl::ImgYellowHand, false);
    controls.setVisible(ctl::ShapeYellow, false);
    controls.setVisible(ctl::ImgGreenHand, true);
    controls.setVisible(ctl::ShapeGreen, true);
    setChainVisible(controls, ctl::PictureStoreInDevice, true);
    setChainVisible(controls, ctl::PictureReadDevice, false);
    // The yellow hand is put home while it is hidden, so it reappears at home.
    controls.setLeft(ctl::ImgYellowHand, hand::kYellowHome);
}

}  // namespace quarvo
