#include "sim_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/controls/control_id.h"

namespace quarvo::line {

void SimLineTest::SetUp() {
    const char* oldHome = std::getenv("HOME");
    hadHome_ = oldHome != nullptr;
    if (hadHome_) savedHome_ = oldHome;

    std::string pattern = (std::filesystem::temp_directory_path() / "quarvo-line-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    setenv("HOME", home_.c_str(), 1);
}

void SimLineTest::TearDown() {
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
    if (std::find(options.begin(), options.end(), "--gap-ms") == options.end())
        withGap.insert(withGap.end(), {"--gap-ms", std::to_string(kUnitGapMs)});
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

}  // namespace quarvo::line
