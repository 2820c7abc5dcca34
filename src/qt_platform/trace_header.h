#pragma once
// The facts a line trace starts with: the program and its version, the
// system, the port and the device behind it (name, description, USB
// VID:PID, driver where the system says), the line settings and the moment.

#include <QDateTime>
#include <QString>
#include <future>
#include <string>

#include "core/trace/trace_record.h"

namespace quarvo::qt_platform {

// `program`: "quarvo-cli" or "quarvo"; `operation`: "READ", "STORE".
TraceRecord traceHeader(const std::string& program, const std::string& operation, int portNumber,
                        const std::string& lineSettings);

// The header's "started": the moment as the clock on the wall showed it,
// with its offset from UTC, "2026-12-13T21:04:05+01:00" ("+00:00" for UTC
// itself), so traces from sites in different time zones or either side of a
// daylight-saving change line up. Traces written before carried no offset;
// they are read as they stand.
QString traceStartedText(const QDateTime& at);

// The same, gathered on a thread of its own while the operation runs:
// listing the serial devices takes tens of milliseconds, which a traced
// operation must not wait for.
std::future<TraceRecord> traceHeaderMeanwhile(const std::string& program,
                                              const std::string& operation, int portNumber,
                                              const std::string& lineSettings);

}  // namespace quarvo::qt_platform
