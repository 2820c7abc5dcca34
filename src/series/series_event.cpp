/*
 * Turns a series event into the text a front end that only prints lines shows; SeriesFrontEnd's
 * default tell splits it at newlines.
 */
#include "series/series_event.h"

#include "series/programmed_elsewhere.h"

namespace quarvo::series {

std::string sentenceOf(const SeriesEvent& event) {
    switch (event.kind) {
        case SeriesEventKind::ConnectRoom:
            return "Connect the unit for room " + event.room + " (" + std::to_string(event.number) +
                   " of " + std::to_string(event.total) + ")";
        case SeriesEventKind::DisconnectRoom:
            return "Disconnect the unit of room " + event.room + ".";
        case SeriesEventKind::WrongUnit:
            // The newline puts the reason and the instruction on separate printed lines.
            return event.reason + "\nDisconnect it.";
        case SeriesEventKind::ProgrammedElsewhere:
            return programmedForText(event.heldFacility, event.heldRoom);
        case SeriesEventKind::RoomFailed:
            // RoomFailed gives empty text, so the default tell says nothing and the failure
            // question carries the words.
            break;
    }
    return {};
}

}  // namespace quarvo::series
