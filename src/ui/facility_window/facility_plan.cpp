/*
 * Builds the FacilityPlan for a palette series, and through planStart for a change series too, and
 * renders a plan as text. Each series is prepared as a dry run against a scratch green area filled
 * with its initial content. Messages that preparation shows are collected, and their first lines
 * become the plan's errors, ahead of any room errors. text() either lists the errors, or describes
 * the rooms, serial numbers, palette and what the journal allows.
 */
#include "ui/facility_window/facility_plan.h"

#include "core/platform/control_table.h"
#include "core/state/initial_content.h"
#include "core/text/text_rules.h"
#include "files/common/utf8_path.h"
#include "files/palette/palette_operations.h"
#include "series/room_list.h"
#include "series/series_preparation.h"
#include "ui/facility_window/change_plan.h"

namespace quarvo::ui {

namespace {

// A palette loaded into a scratch green area: its boxes become the plan's
// errors, and any question it asks is taken as answered.
class PlanDialogs : public Dialogs {
  public:
    // The message's title is dropped; every question is answered Yes, so preparation goes on past
    // any question.
    explicit PlanDialogs(std::vector<std::string>& said) : said_(said) {}
    void message(const std::string& text, const std::string&) override { said_.push_back(text); }
    Answer ask(const std::string&, const std::string&, Answer) override { return Answer::Yes; }

  private:
    std::vector<std::string>& said_;
};

// Splits on '\n' and drops empty lines: "a\n\nb\n" gives "a" and "b".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

// The rooms are planned first, so their errors appear even when no palette is chosen. The missing
// palette error goes to the front, and nothing is prepared.
FacilityPlan makeFacilityPlan(const std::filesystem::path& palette, const std::string& rooms,
                              const std::filesystem::path& journal) {
    FacilityPlan plan;
    plan.journal = journal;
    planRooms(plan, rooms);
    if (palette.empty()) {
        plan.errors.insert(plan.errors.begin(), "Choose the palette file.");
        return plan;
    }
    series::SeriesRequest request;
    request.palette = palette;
    planStart(plan, request);
    return plan;
}

// The request is taken by value so the journal can be set from the plan.
void planStart(FacilityPlan& plan, series::SeriesRequest request) {
    request.journal = plan.journal;
    request.keepBackups = false;  // looked at when the series starts
    ControlTable green;
    applyInitialContent(green);
    std::vector<std::string> said;
    PlanDialogs dialogs(said);
    // RuleBreaks::Mark is passed to prepareSeries along with the scratch green area and the
    // collecting dialogs.
    const series::SeriesPreparation prepared =
        series::prepareSeries(request, plan.rooms, green, dialogs, RuleBreaks::Mark);
    // The box's first line names the file and says why; the rest speaks of
    // the green area, which the plan leaves alone. Said before the rooms.
    if (!prepared.ready())
        for (auto box = said.rbegin(); box != said.rend(); ++box)
            plan.errors.insert(plan.errors.begin(), box->substr(0, box->find('\n')));
    // Messages are inserted at the front from last to first, so they keep the order they were said
    // in and come before the room errors.
    if (!plan.canStart()) return;
    plan.identity = prepared.setup.identity;
    plan.changes = prepared.setup.changes;
    // Only a palette series takes its facility name from the scratch green area, trimmed of the
    // trailing blanks that pad it.
    if (plan.changes.empty())
        plan.facilityName = std::string(trimTrailingBlanks(green.text(ctl::TxtNewFacilityName)));
    plan.journalStart =
        series::lookAtJournal(plan.journal, plan.identity, series::JournalChoice::Resume);
}

// Rooms that are empty or only blanks and tabs give one error and are not parsed. A parse error
// can span several lines; each becomes its own error. For example, "--rooms: bad entry" becomes
// "bad entry".
void planRooms(FacilityPlan& plan, const std::string& rooms) {
    if (rooms.find_first_not_of(" \t") == std::string::npos) {
        plan.errors.push_back("Give the rooms (0101-0160, 0201) or choose a room list file.");
        return;
    }
    plan.rooms = series::parseRoomList(rooms);
    // The list's reader speaks of the command line's option; here the
    // rooms are typed into the window.
    const std::string option = "--rooms: ";
    for (std::string line : linesOf(plan.rooms.error))
        plan.errors.push_back(line.rfind(option, 0) == 0 ? line.substr(option.size()) : line);
}

// With 3 rooms from 0101 to 0103 the first line reads "3 rooms: 0101 to 0103"; with one room it
// reads "1 room: 0101". The serial number lines apply only to a palette series; a change series
// gets changeSeriesLines instead.
std::string FacilityPlan::text() const {
    if (!canStart()) {
        std::string text = "The series cannot start:\n";
        for (const std::string& error : errors) text += "  " + error + "\n";
        return text;
    }
    std::size_t withSerial = 0;
    for (const RoomEntry& entry : rooms.rooms) withSerial += entry.serial.empty() ? 0 : 1;
    const std::size_t count = rooms.rooms.size();
    std::string text = std::to_string(count) + (count == 1 ? " room: " : " rooms: ") +
                       rooms.rooms.front().room +
                       (count > 1 ? " to " + rooms.rooms.back().room : std::string()) + "\n";
    if (!changes.empty())
        text += changeSeriesLines(changes);
    else if (withSerial == 0)
        text += "Serial numbers: each unit keeps its own.\n";
    else if (withSerial == count)
        text += "Serial numbers: from the room list.\n";
    else
        text += "Serial numbers: from the room list for " + std::to_string(withSerial) +
                " rooms; the others keep their own.\n";
    for (const std::string& note : rooms.notes) text += note + "\n";
    // The palette and its digest are named only for a palette series.
    if (changes.empty())
        text += "Palette: " + identity.paletteFile + " (digest " + identity.paletteDigest + ")\n";
    text += "Series journal: " + utf8FromPath(journal) + "\n";
    // Start with no room held means every room runs. A held journal counts only the rooms of this
    // list that it has as verified. Any verdict other than Start and OtherSeries means the journal
    // cannot be used.
    switch (journalStart.verdict) {
        case series::JournalVerdict::Start:
            if (journalStart.roomsHeld.empty()) {
                text += "The journal holds no room of this series: every room is programmed.\n";
            } else {
                std::size_t skipped = 0;
                for (const RoomEntry& entry : rooms.rooms)
                    skipped += journalStart.verifiedRooms.count(entry.room);
                text += "Resume would skip " + std::to_string(skipped) +
                        " room(s) the journal has as verified";
                if (skipped > 0) {
                    text += ":";
                    for (const RoomEntry& entry : rooms.rooms)
                        if (journalStart.verifiedRooms.count(entry.room) != 0)
                            text += " " + entry.room;
                }
                text += ". Start afresh keeps the journal under a new name.\n";
            }
            break;
        case series::JournalVerdict::OtherSeries:
            text += "The journal was written for " + journalStart.reason +
                    ": only Start afresh (which keeps it under a new name) can run.\n";
            break;
        default:
            text += "The journal cannot be used: " + journalStart.reason + ".\n";
            break;
    }
    return text;
}

}  // namespace quarvo::ui
