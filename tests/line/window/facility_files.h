#pragma once
// What a Facility window series starts from in a test's home: the window's
// green area kept as a palette, and a list of three rooms (0101-0103) with
// serial numbers of their own; then the window shown, its journal there.

#include <fstream>
#include <string>

#include "files/palette/palette_operations.h"
#include "ui/assembly/facility_access.h"
#include "ui/assembly/quarvo_application.h"
#include "ui/facility_window/facility_window.h"

namespace quarvo::line {

struct FacilityFiles {
    std::string palette;
    std::string rooms;
    ui::FacilityWindow* window = nullptr;
};

class AgreeingDialogs : public Dialogs {
  public:
    void message(const std::string&, const std::string&) override {}
    Answer ask(const std::string&, const std::string&, Answer) override { return Answer::Yes; }
};

// Empty palette path when the palette could not be written.
inline FacilityFiles showFacilityWithFiles(ui::QuarvoApplication& app, const std::string& home) {
    FacilityFiles files{home + "/facility.pal", home + "/rooms.csv", nullptr};
    AgreeingDialogs yes;
    if (!storeInPalette(app.controls(), yes, files.palette).isDone()) files.palette.clear();
    std::ofstream(files.rooms, std::ios::binary)
        << "room;serial\r\n0101;SN-0101\r\n0102;SN-0102\r\n0103;SN-0103\r\n";
    app.facility().showFacility();
    files.window = app.facility().window();
    files.window->setJournal(home + "/quarvo-series.csv");
    return files;
}

}  // namespace quarvo::line
