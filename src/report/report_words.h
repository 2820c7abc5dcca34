#pragma once
// How the report words what the journal keeps for a facility's manager:
// times with their UTC offset and the rooms counted.

#include <QString>
#include <string>

#include "report/handover_contents.h"

namespace quarvo::report {

// "2026-03-15 10:42" from a journal time, with " (UTC+01:00)" when
// `withOffset`: the offset this PC's time zone had then (the journal keeps
// the PC's local time).
QString journalTime(const std::string& time, bool withOffset);

// "3 planned: 1 verified, 2 not reached"; "2 rooms: 2 verified" for a
// journal that keeps no plan.
QString roomCounts(const HandoverContents& contents);

// Whether every room is verified (and at least one was planned or tried).
bool allVerified(const HandoverContents& contents);

}  // namespace quarvo::report
