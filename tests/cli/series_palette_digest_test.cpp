// The palette digest a series keeps in its journal, worked out from the
// palette file alone (as the handover report does). Journals written before
// kept the digest of the green area packed after READ from Palette: the file
// must give that same digest, whatever its text encoding, so their rows stay
// comparable.

#include <gtest/gtest.h>

#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
#include "core/platform/headless_controls.h"
#include "core/state/initial_content.h"
#include "core/state/start_up.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "files/common/content_digest.h"
#include "files/palette/palette_operations.h"
#include "files/palette/palette_record.h"
#include "files/series/series_digests.h"
#include "scratch_folder.h"
#include "series/series_identity.h"

namespace quarvo {
namespace {

using SeriesPaletteDigestTest = test::ScratchFolder;

// The digest as earlier series kept it: the green area loaded from the file
// and packed, the date slots left out.
std::string greenAreaDigest(const std::filesystem::path& file) {
    test::FakeClock clock;
    test::FakeDialogs dialogs;
    dialogs.answers = {Answer::Yes};
    ModVelmora state;
    HeadlessControls controls(state, clock);
    applyInitialContent(controls);
    runStartUpSequence(state, controls, clock);
    EXPECT_TRUE(readFromPalette(controls, dialogs, file).isDone());
    ModVelmora packed;
    PackNewValues(packed, controls);
    std::vector<std::string> records;
    for (const SlotBinding& binding : kSlotTable) {
        const bool date = binding.kind == SlotKind::Year || binding.kind == SlotKind::Month ||
                          binding.kind == SlotKind::Day;
        records.push_back(date ? std::string()
                               : packed.Slots[static_cast<std::size_t>(binding.slot)]);
    }
    return contentDigest(records);
}

PaletteRecord plainRecord() {
    PaletteRecord plain;
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = std::to_string(i % 7);
    return plain;
}

TEST_F(SeriesPaletteDigestTest, TheFileGivesTheDigestEarlierSeriesKeptInAnyEncoding) {
    PaletteRecord windows1252 = plainRecord();
    windows1252[0] = "0612345678";
    windows1252[48] =
        "Haus S\xFC"
        "d and a long name";
    windows1252[51] = "11";  // the date differs, the digest does not
    windows1252[64] = "Release\r\n";
    PaletteRecord utf8 = windows1252;
    utf8[48] =
        "Haus S\xC3\xBC"
        "d and a long name";

    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"plain", formatPaletteRecord(plainRecord())},
        {"Windows-1252", formatPaletteRecord(windows1252)},
        {"UTF-8", formatPaletteRecord(utf8)},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + formatPaletteRecord(utf8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir_ / "facility.palette";
        test::writeBytes(file, c.bytes);
        const SeriesIdentity identity = series::identityOfSeries(file, series::RoomList{});
        EXPECT_FALSE(identity.paletteDigest.empty());
        EXPECT_EQ(greenAreaDigest(file), identity.paletteDigest);
    }
    EXPECT_EQ(seriesPaletteDigest(utf8), seriesPaletteDigest(windows1252));
}

TEST_F(SeriesPaletteDigestTest, OnlyAChangedValueChangesTheDigest) {
    PaletteRecord dated = plainRecord();
    dated[50] = "9";
    dated[52] = "30";
    PaletteRecord renamed = plainRecord();
    renamed[48] = "Haus Nord";
    EXPECT_EQ(seriesPaletteDigest(dated), seriesPaletteDigest(plainRecord()));
    EXPECT_NE(seriesPaletteDigest(renamed), seriesPaletteDigest(plainRecord()));
}

TEST_F(SeriesPaletteDigestTest, AFileThatIsNoPaletteMatchesNoJournal) {
    const auto file = dir_ / "facility.palette";
    test::writeBytes(file, "\"only\",\"three\",\"fields\"\r\n");
    EXPECT_TRUE(series::identityOfSeries(file, series::RoomList{}).paletteDigest.empty());
    EXPECT_TRUE(series::identityOfSeries(dir_ / "missing.palette", series::RoomList{})
                    .paletteDigest.empty());
}

}  // namespace
}  // namespace quarvo
