#pragma once
// What a line trace shows a support person at a glance: the adapter, how the
// received bytes were batched, how each handshake went, where the records
// fell, and where and why the operation ended ("quarvo-cli trace FILE").

#include <string>

#include "core/trace/trace_record.h"

namespace quarvo {

std::string summarizeTrace(const TraceRecord& trace);

}  // namespace quarvo
