#pragma once
// Which front end runs an operation: the texts of the project's own that
// point at a control say so in the window's words or in a terminal's.

namespace quarvo {

enum class FrontEnd {
    Window,    // "COM Select", "the green area"
    Terminal,  // "quarvo-cli ports", "--com N"
};

}  // namespace quarvo
