// The start of a series as every front end gets it: a palette series loads
// its palette into the green area without asking, a change series leaves the
// green area alone, and a palette or a backups folder that cannot be used
// stops it with what to say.

#include "series/series_preparation.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <fstream>

#include "core/platform/headless_controls.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "files/palette/palette_operations.h"
#include "scratch_folder.h"

namespace quarvo::series {
namespace {

#ifdef _WIN32
// The variable that sets the per-user data folder. Pointing it into the scratch folder keeps the
// backups there, and pointing it at a file makes them impossible.
constexpr const char* kDataFolderVariable = "LOCALAPPDATA";
#else
constexpr const char* kDataFolderVariable = "XDG_DATA_HOME";
#endif

class SeriesPreparationTest : public test::ScratchFolder {
  protected:
    // Builds a green area as at start-up and stores it as palette_10 with the name "St. Agnes". It
    // then clears the name, so a later load of the palette can be seen.
    void SetUp() override {
        test::ScratchFolder::SetUp();
        // Both the value and whether the variable was set are saved, so TearDown can either
        // restore it or unset it.
        dataFolderBefore_ = qgetenv(kDataFolderVariable);
        hadDataFolder_ = qEnvironmentVariableIsSet(kDataFolderVariable);
        useDataFolder(dir_ / "data");
        applyInitialContent(green);
        runStartUpSequence(state, green, clock);
        // A palette as the window stores it, then a green area without its name.
        green.setText(ctl::TxtNewFacilityName, "St. Agnes");
        // A separate yes-box answers the store question, so the fixture's dialogs still start the
        // tests with nothing shown.
        test::FakeDialogs yes;
        yes.answers = {Answer::Yes};
        ASSERT_TRUE(storeInPalette(green, yes, dir_ / "palette_10").isDone());
        green.setText(ctl::TxtNewFacilityName, "");
        rooms = parseRoomList("0101-0102");
    }
    void TearDown() override {
        if (hadDataFolder_)
            qputenv(kDataFolderVariable, dataFolderBefore_);
        else
            qunsetenv(kDataFolderVariable);
        test::ScratchFolder::TearDown();
    }
    void useDataFolder(const std::filesystem::path& folder) {
        qputenv(kDataFolderVariable, QByteArray::fromStdString(folder.string()));
    }

    test::FakeClock clock;
    test::FakeDialogs dialogs;
    ModVelmora state;
    // Declared after state and clock, which it uses, because members are built in declaration
    // order.
    HeadlessControls green{state, clock};
    RoomList rooms;

  private:
    QByteArray dataFolderBefore_;
    bool hadDataFolder_ = false;
};

TEST_F(SeriesPreparationTest, APaletteSeriesLoadsThePaletteWithoutAskingForIt) {
    SeriesRequest request;
    request.palette = dir_ / "palette_10";
    const SeriesPreparation prepared =
        prepareSeries(request, rooms, green, dialogs, RuleBreaks::Refuse);
    ASSERT_TRUE(prepared.ready()) << ::testing::PrintToString(dialogs.texts());
    // Only the first nine characters are compared, since the field may hold padding after the
    // name.
    EXPECT_EQ(green.text(ctl::TxtNewFacilityName).substr(0, 9), "St. Agnes");
    EXPECT_TRUE(dialogs.shown.empty()) << ::testing::PrintToString(dialogs.texts());
    EXPECT_FALSE(prepared.setup.identity.paletteDigest.empty());
    EXPECT_TRUE(prepared.setup.backups);
}

TEST_F(SeriesPreparationTest, AChangeSeriesLeavesTheGreenAreaAlone) {
    const std::string before = green.text(ctl::TxtNewFacilityName);
    SeriesRequest request;
    request.changes = parseFieldChanges({"facility name=Haus Nord"}).changes;
    ASSERT_FALSE(request.changes.empty());
    request.dryRun = true;
    const SeriesPreparation prepared =
        prepareSeries(request, rooms, green, dialogs, RuleBreaks::Refuse);
    ASSERT_TRUE(prepared.ready());
    EXPECT_EQ(green.text(ctl::TxtNewFacilityName), before);
    EXPECT_EQ(prepared.setup.changes.size(), 1U);
    EXPECT_TRUE(prepared.setup.dryRun);
    // A dry run keeps no backups, so no backups folder is needed.
    EXPECT_FALSE(prepared.setup.backups);  // a dry run keeps nothing
    EXPECT_NE(prepared.setup.identity.paletteFile.find("changes: "), std::string::npos)
        << prepared.setup.identity.paletteFile;
}

TEST_F(SeriesPreparationTest, WhatCannotBeUsedStopsTheSeriesBeforeAnyUnit) {
    SeriesRequest missing;
    missing.palette = dir_ / "no_such_palette";
    const SeriesPreparation refused =
        prepareSeries(missing, rooms, green, dialogs, RuleBreaks::Refuse);
    // A missing palette is refused before any unit, and the palette's own message box is what
    // explains why.
    EXPECT_EQ(refused.refusal, PreparationRefusal::PaletteRefused);
    EXPECT_FALSE(dialogs.shown.empty());  // the palette's own box said why

    std::ofstream(dir_ / "a_file") << "not a folder";
    // The data folder now names a plain file, so no backups folder can be made under it.
    useDataFolder(dir_ / "a_file");
    SeriesRequest request;
    request.palette = dir_ / "palette_10";
    const SeriesPreparation noBackups =
        prepareSeries(request, rooms, green, dialogs, RuleBreaks::Refuse);
    ASSERT_EQ(noBackups.refusal, PreparationRefusal::BackupsCannotBeKept);
    const std::string said = backupsRefusalText(noBackups.backups);
    // rfind from position 0 checks that the text starts with the phrase, and the next line checks
    // that it names the path.
    EXPECT_EQ(said.rfind("The backups of the units cannot be kept in ", 0), 0U) << said;
    EXPECT_NE(said.find("a_file"), std::string::npos) << said;

    request.keepBackups = false;  // --no-backups
    // Without backups the broken data folder no longer matters, so the same request is ready.
    EXPECT_TRUE(prepareSeries(request, rooms, green, dialogs, RuleBreaks::Refuse).ready());
}

}  // namespace
}  // namespace quarvo::series
