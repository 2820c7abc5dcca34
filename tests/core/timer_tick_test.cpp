/*
 * Drives timer1Tick on a window built from the initial content and checks what each tick does. A
 * running chain hides its boxes one at a time and then shows a single box moving along. Each
 * active hand jumps between two positions unless its own chain is running, and a chain or hand
 * whose flag is down is left alone. Each test builds a fresh state and window.
 */
#include "core/indicators/timer_tick.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "core/controls/control_id.h"
#include "core/state/initial_content.h"
#include "fake_controls.h"

namespace quarvo {
namespace {

using test::FakeControls;

class TimerTick : public ::testing::Test {
  protected:
    TimerTick() { applyInitialContent(window); }
    // Calls the tick handler the given number of times on the shared state and window.
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) timer1Tick(state, window);
    }
    ModVelmora state;
    FakeControls window;
};

enum class Chain { Read, Store };

// Indexes of the chain's boxes that are visible.
std::set<int> visibleBoxes(const FakeControls& window, Chain chain) {
    std::set<int> boxes;
    for (int i = 0; i < ctl::kChainLength; ++i) {
        const ControlId box =
            chain == Chain::Read ? ctl::PictureReadDevice(i) : ctl::PictureStoreInDevice(i);
        if (window.visible(box)) boxes.insert(i);
    }
    return boxes;
}

struct ChainCase {
    Chain chain;
    int ticks;
    std::set<int> visible;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << (c.chain == Chain::Read ? "read" : "store") << " after " << c.ticks;
}

class ChainFromRest : public TimerTick, public ::testing::WithParamInterface<ChainCase> {};

// After n ticks the chain's index is n modulo the chain length, and the other chain keeps all
// eight boxes shown.
TEST_P(ChainFromRest, EmptiesThenRunsOneBoxAlong) {
    const ChainCase& c = GetParam();
    (c.chain == Chain::Read ? state.ReadChainActive : state.StoreChainActive) = true;
    tick(c.ticks);
    EXPECT_EQ(visibleBoxes(window, c.chain), c.visible);
    EXPECT_EQ(c.chain == Chain::Read ? state.ReadChainIndex : state.StoreChainIndex,
              c.ticks % ctl::kChainLength);
    // The other chain stays as it was.
    EXPECT_EQ(visibleBoxes(window, c.chain == Chain::Read ? Chain::Store : Chain::Read),
              (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The first tick hides box 0 and each further tick the next, so only box 7 shows after seven
// ticks; from the eighth tick on a single box shows at the index the count has wrapped to, for
// example box 1 after nine.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChainFromRest,
    ::testing::Values(ChainCase{Chain::Read, 1, {1, 2, 3, 4, 5, 6, 7}},
                      ChainCase{Chain::Read, 2, {2, 3, 4, 5, 6, 7}}, ChainCase{Chain::Read, 7, {7}},
                      ChainCase{Chain::Read, 8, {0}}, ChainCase{Chain::Read, 9, {1}},
                      ChainCase{Chain::Read, 16, {0}},
                      ChainCase{Chain::Store, 1, {1, 2, 3, 4, 5, 6, 7}},
                      ChainCase{Chain::Store, 7, {7}}, ChainCase{Chain::Store, 8, {0}},
                      ChainCase{Chain::Store, 9, {1}}));

// From rest the yellow hand alternates between 5880 and 5760 and the green between 7680 and 7800,
// starting with the outward step.
TEST_F(TimerTick, HandsFromRestJumpOutAndBack) {
    state.YellowHandActive = true;
    state.GreenHandActive = true;
    for (int expected : {0, 1, 0, 1}) {
        tick();
        EXPECT_EQ(window.left(ctl::ImgYellowHand), expected == 0 ? 5880 : 5760);
        EXPECT_EQ(window.left(ctl::ImgGreenHand), expected == 0 ? 7680 : 7800);
    }
}

struct HandCase {
    int yellowBefore, yellowAfter;
    int greenBefore, greenAfter;
};

void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.yellowBefore << "/" << c.greenBefore;
}

class HandAtAnyPosition : public TimerTick, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandAtAnyPosition, FallsIntoStepByTheThreshold) {
    state.YellowHandActive = true;
    state.GreenHandActive = true;
    window.setLeft(ctl::ImgYellowHand, GetParam().yellowBefore);
    window.setLeft(ctl::ImgGreenHand, GetParam().greenBefore);
    tick();
    EXPECT_EQ(window.left(ctl::ImgYellowHand), GetParam().yellowAfter);
    EXPECT_EQ(window.left(ctl::ImgGreenHand), GetParam().greenAfter);
}

// The yellow hand goes to 5880 when it stands below 5800 and to 5760 otherwise; the green goes to
// 7800 at or below 7700 and to 7680 above it, so 7701 and 7700 part ways.
INSTANTIATE_TEST_SUITE_P(Cases, HandAtAnyPosition,
                         ::testing::Values(HandCase{5799, 5880, 7701, 7680},
                                           HandCase{5800, 5760, 7700, 7800},
                                           HandCase{0, 5880, 0, 7800},
                                           HandCase{9000, 5760, 9000, 7680}));

// Once both hands are out, running chains keep them there for three ticks.
TEST_F(TimerTick, RunningChainHoldsItsHandWhereItStands) {
    state.YellowHandActive = true;
    state.GreenHandActive = true;
    tick();  // both hands out
    state.ReadChainActive = true;
    state.StoreChainActive = true;
    tick(3);
    EXPECT_EQ(window.left(ctl::ImgYellowHand), 5880);
    EXPECT_EQ(window.left(ctl::ImgGreenHand), 7680);
}

// The store chain holds only the green hand, which stays at rest while the yellow steps out.
TEST_F(TimerTick, EachHandFollowsOnlyItsOwnChain) {
    state.YellowHandActive = true;
    state.GreenHandActive = true;
    state.StoreChainActive = true;  // holds the green hand only
    tick();
    EXPECT_EQ(window.left(ctl::ImgYellowHand), 5880);
    EXPECT_EQ(window.left(ctl::ImgGreenHand), 7800);
}

// With no flag up, three ticks leave the hands, the boxes and the index unchanged.
TEST_F(TimerTick, NothingMovesWithAllFlagsDown) {
    window.setLeft(ctl::ImgYellowHand, 5880);
    tick(3);
    EXPECT_EQ(window.left(ctl::ImgYellowHand), 5880);
    EXPECT_EQ(window.left(ctl::ImgGreenHand), 7800);
    EXPECT_EQ(visibleBoxes(window, Chain::Read).size(), 8u);
    EXPECT_EQ(state.ReadChainIndex, 0);
}

// An index of 12, past the chain, starts over at box 0 on the next tick.
TEST_F(TimerTick, ChainIndexOffTheChainRestartsAtTheFirstBox) {
    state.ReadChainActive = true;
    state.ReadChainIndex = 12;
    tick();
    EXPECT_EQ(state.ReadChainIndex, 0);
    EXPECT_TRUE(window.visible(ctl::PictureReadDevice(0)));
}

}  // namespace
}  // namespace quarvo
