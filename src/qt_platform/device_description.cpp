/*
 * Names the device behind a port number, using the trace header's lookup and adding the adapter
 * description in parentheses when one is known.
 */
#include "qt_platform/device_description.h"

#include "qt_platform/trace_header.h"

namespace quarvo::qt_platform {

std::string deviceWithAdapter(int portNumber) {
    // The trace header gathers exactly these facts.
    const TraceRecord facts = traceHeader("", "", portNumber, "");
    const std::string device = facts.field("device");
    const std::string description = facts.field("description");
    return description.empty() ? device : device + " (" + description + ")";
}

}  // namespace quarvo::qt_platform
