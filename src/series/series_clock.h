#pragma once
// The local time as the series journal writes it.

#include <string>

namespace quarvo::series {

// "2026-03-15 10:42:33"
std::string journalTimeNow();

// "20260315-104233", for a file name.
std::string fileStampNow();

}  // namespace quarvo::series
