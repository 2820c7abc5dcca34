// The palette digest a series keeps in its journal, worked out again from the
// palette file alone (as the handover report does), over palettes with
// differing values, dates and start-up contents around them.

#include <gtest/gtest.h>

#include "cli/headless_controls.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "files/palette/palette_operations.h"
#include "files/palette/palette_record.h"
#include "files/series/series_digests.h"
#include "scratch_folder.h"
#include "series/series_identity.h"

namespace quarvo {
namespace {

using SeriesPaletteDigestTest = test::ScratchFolder;

TEST_F(SeriesPaletteDigestTest, TheFileAloneGivesTheDigestTheSeriesKept) {
    PaletteRecord plain;
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = std::to_string(i % 7);
    PaletteRecord other = plain;
    other[0] = "0612345678";
    other[48] = "Caf\xE9 Nord and a long name";
    other[51] = "11";  // the date differs, the digest does not
    other[64] = "Release\r\n";

    for (const PaletteRecord& record : {plain, other}) {
        const auto file = dir_ / "facility.palette";
        test::writeBytes(file, formatPaletteRecord(record));
        test::FakeClock clock;
        test::FakeDialogs dialogs;
        dialogs.answers = {Answer::Yes};
        ModVelmora state;
        cli::HeadlessControls controls(state, clock);
        applyInitialContent(controls);
        runStartUpSequence(state, controls, clock);
        ASSERT_TRUE(readFromPalette(controls, dialogs, file).isDone());

        const SeriesIdentity identity =
            series::identityOfSeries(file, controls, series::RoomList{});
        EXPECT_EQ(seriesPaletteDigest(record), identity.paletteDigest);
    }
    PaletteRecord dated = plain;
    dated[50] = "9";
    dated[52] = "30";
    EXPECT_EQ(seriesPaletteDigest(dated), seriesPaletteDigest(plain));
    EXPECT_NE(seriesPaletteDigest(other), seriesPaletteDigest(plain));
}

}  // namespace
}  // namespace quarvo
