/*
 * Sets up the line-test fixture: each test runs with HOME pointed at a fresh temporary folder, so
 * the simulator's ~/.quarvo/comN links land there, and TearDown puts HOME back and deletes the
 * folder. startUnit replaces any running simulator, adds the default record gap unless the options
 * carry their own, and sets state.PortNumber to its COM number. The helpers check the operation
 * buttons, build the lost-line text for COM1, and run a full READ followed by a verified STORE.
 */
#include "sim_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/controls/control_id.h"
#include "core/device/read_from_device.h"
#include "core/device/store_into_device.h"
#include "core/params/slot_table.h"

namespace quarvo::line {

void SimLineTest::SetUp() {
    const char* oldHome = std::getenv("HOME");
    // HOME may be unset; this tells TearDown whether to restore it or unset it.
    hadHome_ = oldHome != nullptr;
    if (hadHome_) savedHome_ = oldHome;

    std::string pattern = (std::filesystem::temp_directory_path() / "quarvo-line-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so pattern then holds the created folder's path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    setenv("HOME", home_.c_str(), 1);
}

void SimLineTest::TearDown() {
    // The port closes first, then the simulator stops, and only then is its folder removed.
    port.close();
    unit_.reset();
    if (hadHome_) {
        setenv("HOME", savedHome_.c_str(), 1);
    } else {
        unsetenv("HOME");
    }
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
}

void SimLineTest::startUnit(const std::vector<std::string>& options, int com) {
    std::vector<std::string> withGap = options;
    // A caller's own --gap-ms wins; otherwise kUnitGapMs (15) is appended.
    if (std::find(options.begin(), options.end(), "--gap-ms") == options.end())
        withGap.insert(withGap.end(), {"--gap-ms", std::to_string(kUnitGapMs)});
    // The unit before goes first: a unit that hung up has given back its
    // terminal, which the next one may be given.
    unit_.reset();
    unit_ = std::make_unique<UnitSimProcess>(home_, com, withGap);
    ASSERT_TRUE(unit_->running());
    state.PortNumber = com;
}

std::string SimLineTest::lostLineBox() {
    return "The connection to COM1 (" + unit().ptyPath() +
           ") was lost: the line was hung up or the device stopped answering.";
}

bool SimLineTest::operationButtonsEnabled() const {
    for (const ControlId& id : ctl::kOperationButtonsEnableOrder)
        if (!controls.enabled(id)) return false;
    return true;
}

void SimLineTest::readThenStoreComeOutRight() {
    using Lines = std::vector<std::string>;
    const OperationOutcome read = ReadFromDevice(ctx);
    ASSERT_TRUE(read.isDone()) << ::testing::PrintToString(dialogs.texts());
    ASSERT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
    const Lines records = unit().sentRecords();
    ASSERT_EQ(records.size(), 59u);
    // Slots start at 1, so slot N holds records[N - 1].
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        EXPECT_EQ(state.Slots[slot], records[slot - 1]) << "slot " << slot;

    controls.setText(ctl::TxtNewFacilityName, "Haus am Sonnenhang 3");
    controls.setText(ctl::TxtNewRoomNr, "0214");
    controls.setText(green(Input::Red, RowField::PhNr1), "0041446681");
    dialogs.answers = {Answer::Yes};
    const OperationOutcome stored = storeIntoDevice(ctx);
    EXPECT_EQ(dialogs.texts(),
              (Lines{"STORE in DEVICE !  Device Soft Version Is Correct !", "VERIFY SUCEEDED !"}));
    EXPECT_TRUE(stored.verified);
    EXPECT_TRUE(operationButtonsEnabled());
}

}  // namespace quarvo::line
