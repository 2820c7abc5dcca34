/*
 * Reads the rooms that add() grouped by tally. allVerified checks that no room sits under a tally
 * other than Programmed, AlreadyVerified or Read. text writes one report line per tally in a fixed
 * order.
 */
#include "series/series_summary.h"

namespace quarvo::series {

bool SeriesSummary::allVerified() const {
    // With no rooms added the loop never runs, so an empty summary counts as all verified.
    for (const auto& [tally, rooms] : rooms_)
        if (tally != RoomTally::Programmed && tally != RoomTally::AlreadyVerified &&
            tally != RoomTally::Read && !rooms.empty())
            return false;
    return true;
}

std::string SeriesSummary::text() const {
    // Labels and report order, with each tally looked up in the map in turn.
    const std::pair<RoomTally, const char*> lines[] = {
        {RoomTally::Programmed, "Programmed"},
        {RoomTally::AlreadyVerified, "Already verified (journal)"},
        {RoomTally::Read, "Read, nothing stored (dry run)"},
        {RoomTally::Skipped, "Skipped"},
        {RoomTally::Failed, "Failed"},
        {RoomTally::NotReached, "Not reached"},
    };
    std::string text;
    for (const auto& [tally, name] : lines) {
        const auto found = rooms_.find(tally);
        const std::size_t count = found == rooms_.end() ? 0 : found->second.size();
        // Programmed, Skipped and Failed lines are written even at zero, as "Failed 0:"; the other
        // three only when they hold rooms.
        if (count == 0 && tally != RoomTally::Programmed && tally != RoomTally::Skipped &&
            tally != RoomTally::Failed)
            continue;
        text += std::string(name) + " " + std::to_string(count) + ":";
        if (count > 0)
            for (const std::string& room : found->second) text += " " + room;
        text += "\n";
    }
    return text;
}

}  // namespace quarvo::series
