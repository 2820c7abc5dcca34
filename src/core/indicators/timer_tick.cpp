/*
 * Advances each activity indicator one step per timer tick, driven only by the four flags in
 * ModVelmora and the two chain indices kept there. A hand whose flag is set jumps between its out
 * and home positions on every tick. A chain whose flag is set lights one box at a time.
 */
#include "core/indicators/timer_tick.h"

#include "core/controls/control_id.h"
#include "core/state/indicator_positions.h"

namespace quarvo {
namespace {

using ChainBox = ControlId (*)(int);

// Hides the box last lit, lights the next one, and wraps after the eighth.
void advanceChain(int& index, ChainBox box, Controls& controls) {
    // An index outside the chain, such as -1, counts as off the chain: nothing is hidden and box 0
    // is lit. With a chain of 8, index 7 hides box 7 and lights box 0.
    const bool onChain = index >= 0 && index < ctl::kChainLength;
    if (onChain) controls.setVisible(box(index), false);
    index = (onChain && index < ctl::kChainLength - 1) ? index + 1 : 0;
    controls.setVisible(box(index), true);
}

}  // namespace

void timer1Tick(ModVelmora& state, Controls& controls) {
    if (state.GreenHandActive && !state.StoreChainActive) {
        // The hand's current left edge, compared with kGreenThreshold, decides whether it is set
        // to kGreenOut or to kGreenHome on this tick.
        controls.setLeft(ctl::ImgGreenHand, controls.left(ctl::ImgGreenHand) > hand::kGreenThreshold
                                                ? hand::kGreenOut
                                                : hand::kGreenHome);
    }
    if (state.StoreChainActive) {
        advanceChain(state.StoreChainIndex, ctl::PictureStoreInDevice, controls);
    }
    if (state.YellowHandActive && !state.ReadChainActive) {
        // The yellow hand uses the opposite comparison from the green one: below kYellowThreshold
        // it is set to kYellowOut.
        controls.setLeft(ctl::ImgYellowHand,
                         controls.left(ctl::ImgYellowHand) < hand::kYellowThreshold
                             ? hand::kYellowOut
                             : hand::kYellowHome);
    }
    if (state.ReadChainActive) {
        advanceChain(state.ReadChainIndex, ctl::PictureReadDevice, controls);
    }
}

}  // namespace quarvo
