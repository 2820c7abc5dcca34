#pragma once
// The window's contents as designed: what every control holds before the
// start-up sequence runs. The window applies it once when it is built.

#include <string>

#include "core/platform/controls.h"

namespace quarvo {

// The PC software version box's start text, three CR LF line breaks, 25 bytes.
extern const std::string kPcSoftVersionStartText;
// The green Cancel phone box's start text: "Release" and a CR LF line break.
extern const std::string kCancelStartText;

// Sets every text box's text, every button's caption, every control's
// background, the enabled states, the hands' home positions, all indicators
// visible and the three date drop-downs at their first entry.
void applyInitialContent(Controls& controls);

}  // namespace quarvo
