/*
 * Prepares a series before its first room. A palette series reads the named palette into the green
 * area, through a dialog wrapper that answers the palette's read question itself, and takes its
 * identity from the file. A change series copies its changes and the dry-run flag instead. Backups
 * are sought only outside a dry run, and a backups place that cannot be written becomes a refusal.
 */
#include "series/series_preparation.h"

#include "files/common/utf8_path.h"
#include "series/series_identity.h"

namespace quarvo::series {

namespace {

// The palette's question is the installer's own choice of the file: taken
// as answered; every other question and box goes to the front end.
class ChosenPaletteDialogs : public Dialogs {
  public:
    explicit ChosenPaletteDialogs(Dialogs& frontEnd) : frontEnd_(frontEnd) {}
    void message(const std::string& text, const std::string& title) override {
        frontEnd_.message(text, title);
    }
    Answer ask(const std::string& text, const std::string& title, Answer defaultButton) override {
        // Matched by exact text: only this question is answered Yes unseen; every other question
        // reaches the front end.
        if (text == kReadPaletteQuestion) return Answer::Yes;
        return frontEnd_.ask(text, title, defaultButton);
    }

  private:
    Dialogs& frontEnd_;
};

}  // namespace

SeriesPreparation prepareSeries(const SeriesRequest& request, const RoomList& rooms,
                                Controls& green, Dialogs& dialogs, RuleBreaks ruleBreaks) {
    SeriesPreparation prepared;
    SeriesSetup& setup = prepared.setup;
    setup.journal = request.journal;
    if (request.changes.empty()) {
        ChosenPaletteDialogs chosen(dialogs);
        prepared.paletteLoaded = readFromPalette(green, chosen, request.palette, ruleBreaks);
        if (!prepared.paletteLoaded.isDone()) {
            prepared.refusal = PreparationRefusal::PaletteRefused;
            return prepared;
        }
        // Taken only after a successful read, so a refused palette leaves the identity at its
        // default.
        setup.identity = identityOfSeries(request.palette, rooms);
    } else {
        setup.changes = request.changes;
        setup.identity = identityOfChangeSeries(setup.changes, rooms);
        setup.dryRun = request.dryRun;
    }
    // dryRun is set only for a change series, so a palette series follows keepBackups alone.
    setup.backups = request.keepBackups && !setup.dryRun;
    if (setup.backups) {
        prepared.backups = backupsPlace();
        if (!prepared.backups.problem.empty())
            prepared.refusal = PreparationRefusal::BackupsCannotBeKept;
    }
    return prepared;
}

std::string backupsRefusalText(const BackupsPlace& backups) {
    return "The backups of the units cannot be kept in " + utf8FromPath(backups.folder) + ": " +
           backups.problem + ". Nothing was programmed.";
}

}  // namespace quarvo::series
