// The window's backups (HOME set for the test, POSIX): a complete READ and a verified STORE keep
// one, any other end keeps none, and one that cannot be kept is said in one box.

#include "files/history/window_backup.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "fake_clock.h"
#include "fake_controls.h"
#include "fake_dialogs.h"
#include "fake_pump.h"
#include "files/history/history_list.h"
#include "scratch_folder.h"
#include "silent_port.h"

namespace quarvo {
namespace {

// Points HOME at the scratch folder and clears XDG_DATA_HOME, so backups() finds what the code
// under test keeps under dir_; TearDown restores both variables.
class WindowBackup : public test::ScratchFolder {
  protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        // The values are copied into strings before setenv runs, since the pointer getenv returns
        // need not stay valid once the environment changes.
        if (const char* home = std::getenv("HOME")) savedHome_ = home;
        if (const char* data = std::getenv("XDG_DATA_HOME")) savedData_ = data;
        setenv("HOME", dir_.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        setenv("HOME", savedHome_.c_str(), 1);
        // XDG_DATA_HOME is set again only when it had a non-empty value; otherwise it stays unset.
        if (!savedData_.empty()) setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        ScratchFolder::TearDown();
    }
    std::size_t backups() const { return listHistory(dir_ / ".local/share/quarvo/history").size(); }

    // Members are built in declaration order: pump takes clock and ctx takes all the others, so
    // each must stay below what it refers to.
    test::FakeClock clock;
    test::FakePump pump{clock};
    test::SilentPort port;
    test::FakeControls controls;
    test::FakeDialogs dialogs;
    ModVelmora state;
    Context ctx{state, controls, dialogs, port, pump, clock};

  private:
    std::string savedHome_;
    std::string savedData_;
};

// Three ends that are not a success keep no backup. A done read and a store marked verified keep
// one each, and none of the five calls shows a box.
TEST_F(WindowBackup, KeptAfterACompleteReadAndAVerifiedStoreOnly) {
    OperationOutcome verified = OperationOutcome::done();
    verified.verified = true;
    backUpAfterRead(ctx, OperationOutcome::failed(FailureCause::TimedOut, "TIMEOUT"));
    backUpAfterStore(ctx, OperationOutcome::failed(FailureCause::NotVerified, "FAILURE  in Date"));
    backUpAfterStore(ctx, OperationOutcome::declined());
    EXPECT_EQ(backups(), 0u);
    backUpAfterRead(ctx, OperationOutcome::done());
    backUpAfterStore(ctx, verified);
    EXPECT_EQ(backups(), 2u);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(WindowBackup, OneThatCannotBeKeptIsSaidInOneBox) {
    std::filesystem::create_directories(dir_ / ".local/share/quarvo");
    // A plain file where the history folder belongs makes keeping the backup fail. rfind at
    // position 0 can only match at the start, so this checks that the box begins with the sentence
    // and the folder path.
    test::writeBytes(dir_ / ".local/share/quarvo/history", "in the way");
    backUpAfterRead(ctx, OperationOutcome::done());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text.rfind("The backup of the unit could not be kept in " +
                                              (dir_ / ".local/share/quarvo/history").string(),
                                          0),
              0u);
}

}  // namespace
}  // namespace quarvo
