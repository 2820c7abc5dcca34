/*
 * Maps an open-refusal kind to the word shown for a port's state; Other, and any unlisted value,
 * falls through to "cannot be opened".
 */
#include "qt_platform/port_probe.h"

namespace quarvo::qt_platform {

const char* portStateWord(PortOpenError::Kind kind) {
    switch (kind) {
        case PortOpenError::Kind::None:
            return "present";
        case PortOpenError::Kind::NotFound:
            return "missing";
        case PortOpenError::Kind::Busy:
            return "in use";
        case PortOpenError::Kind::PermissionDenied:
            return "no permission";
        case PortOpenError::Kind::Other:
            break;
    }
    return "cannot be opened";
}

}  // namespace quarvo::qt_platform
