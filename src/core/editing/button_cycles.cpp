/*
 * Steps a green value button to the next caption in its cycle by reading the current caption and
 * writing the next. Only the light button also repaints, using lightColourFor's colour or the
 * green area's colour when it gives none.
 */
#include "core/editing/button_cycles.h"

#include <optional>
#include <string>

#include "core/params/light_colour.h"
#include "core/text/colour.h"

namespace quarvo {

void cycleRedialOrSilent(Controls& controls, const ControlId& button) {
    const std::string caption = controls.text(button);
    // An empty caption starts the cycle at "Y". Other captions are left as they are.
    if (caption == "" || caption == "N") {
        controls.setText(button, "Y");
    } else if (caption == "Y") {
        controls.setText(button, "N");
    }
}

void cycleLight(Controls& controls, const ControlId& button) {
    const std::string caption = controls.text(button);
    std::string next;
    if (caption == "") {
        next = "W";
    } else if (caption == "W") {
        next = "R";
    } else if (caption == "R") {
        next = "B";
    } else if (caption != "B") {
        return;
    }
    controls.setText(button, next);
    controls.setBackground(button, lightColourFor(next).value_or(colour::kGreenArea));
}

void cyclePrio(Controls& controls, const ControlId& button) {
    const std::string caption = controls.text(button);
    // Only a single character from "1" to "6" steps. "3" becomes "4", while "6" wraps to "1".
    if (caption.size() != 1 || caption[0] < '1' || caption[0] > '6') return;
    controls.setText(button, caption == "6" ? std::string("1") : std::string(1, caption[0] + 1));
}

}  // namespace quarvo
