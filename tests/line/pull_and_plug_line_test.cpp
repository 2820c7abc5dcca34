// The USB adapter pulled in the middle of a READ or a STORE (the simulated
// unit hangs up its pseudo-terminal, so the next read fails with EIO) and
// plugged in again under the same COM link (a new simulated unit linked as
// COM1): the loss is said once, nothing hangs, no success is claimed, and
// the next READ of the same window, on the same port, works without a restart.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "hooked_controls.h"
#include "sim_fixture.h"

namespace quarvo::line {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

struct Pull {
    const char* name;
    bool duringStore;
    const char* afterRecord;
};

class PullAndPlugLineTest : public SimLineTest, public ::testing::WithParamInterface<Pull> {
  protected:
    void SetUp() override {
        SimLineTest::SetUp();
        applyInitialContent(window);
        runStartUpSequence(state, window, clock);
        // The pulled unit's link goes with it; while it is out COM1 stands
        // for a device that is not there (not for whatever /dev/ttyS0 is here).
        window.onStatus = [this](const std::string& text) {
            if (text != "Trying to Connect! ") return;
            const std::string link = home() + "/.quarvo/com1";
            std::error_code ignored;
            if (std::filesystem::exists(link)) return;  // still plugged in
            std::filesystem::remove(link, ignored);
            std::filesystem::create_symlink("/dev/quarvo-no-such-tty", link, ignored);
        };
    }

    bool buttonsEnabled() const {
        return std::all_of(ctl::kOperationButtonsEnableOrder.begin(),
                           ctl::kOperationButtonsEnableOrder.end(),
                           [this](const ControlId& id) { return window.enabled(id); });
    }

    HookedControls window;
    Context wctx{state, window, dialogs, port, pump, clock};
};

TEST_P(PullAndPlugLineTest, TheLossIsSaidOnceAndTheNextReadWorks) {
    startUnit({"--drop-after", GetParam().afterRecord});
    const std::string lost = lostLineBox();
    dialogs.answers = {Answer::Yes};

    auto start = std::chrono::steady_clock::now();
    const OperationOutcome pulled =
        GetParam().duringStore ? storeIntoDevice(wctx) : ReadFromDevice(wctx);
    const auto took = std::chrono::steady_clock::now() - start;

    const Lines boxes = dialogs.texts();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), lost), 1) << ::testing::PrintToString(boxes);
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "VERIFY SUCEEDED !"), 0);
    EXPECT_TRUE(pulled.isFailed());
    EXPECT_FALSE(pulled.verified);
    EXPECT_LT(took, 5s);  // no budget waited out on the dead line
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(buttonsEnabled());

    // Plugged in again under the same link; the same window reads at once.
    startUnit();
    dialogs.shown.clear();
    start = std::chrono::steady_clock::now();
    const OperationOutcome plugged = ReadFromDevice(wctx);
    EXPECT_TRUE(plugged.isDone()) << plugged.box << ::testing::PrintToString(unit().lines());
    EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
    EXPECT_EQ(unit().sentRecords().size(), 59u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 12s);  // 59 records, 100 ms apart
    EXPECT_TRUE(buttonsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Pulls, PullAndPlugLineTest,
                         ::testing::Values(Pull{"duringRead", false, "30"},
                                           Pull{"duringStore", true, "20"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvo::line
