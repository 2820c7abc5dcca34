// The link on a PC whose window's thread stalls: the simulator at its default
// 15 ms between records, the window's thread asleep for 150 ms every 400 ms.
// Every record must still be taken whole and alone.

#include <chrono>
#include <string>
#include <vector>

#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/params/slot_table.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "sim_fixture.h"
#include "window_stalls.h"

namespace quarvo::line {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

const Lines kDefaultGap{"--gap-ms", "15"};

class StalledWindowTest : public SimLineTest {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
    }
};

TEST_F(StalledWindowTest, ReadTakesEveryRecordAlone) {
    startUnit(kDefaultGap);
    WindowStalls stalls(400ms, 150ms);
    ReadFromDevice(ctx);

    EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
    EXPECT_GE(stalls.count, 3);
    const Lines records = unit().sentRecords();
    ASSERT_EQ(records.size(), 59u);
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        EXPECT_EQ(state.Slots[slot], records[slot - 1]) << "slot " << slot;
}

TEST_F(StalledWindowTest, StoreReadsBackAndVerifies) {
    startUnit(kDefaultGap);
    controls.setText(ctl::TxtNewFacilityName, "Haus am Sonnenhang 3");
    controls.setText(ctl::TxtNewRoomNr, "0214");
    controls.setText(green(Input::Red, RowField::PhNr1), "0041446681");
    dialogs.answers = {Answer::Yes};
    WindowStalls stalls(400ms, 150ms);
    storeIntoDevice(ctx);

    EXPECT_EQ(dialogs.texts(),
              (Lines{"STORE in DEVICE !  Device Soft Version Is Correct !", "VERIFY SUCEEDED !"}));
    EXPECT_GE(stalls.count, 3);
}

}  // namespace
}  // namespace quarvo::line
