#pragma once
// The line trace file: plain text, one item a line, for a person to read and
// a program to parse (README, "Line traces"):
//
//   quarvo-trace 1
//   program "quarvo-cli 5.34"          header: a word, then a quoted text
//   ...
//   events
//         1520 pc "?"                  microseconds from the start, what, the bytes
//        19873 unit "!"
//       ...
//       652310 outcome "done"
//
// Quoted texts keep every byte, in the form of core/text/quoted_bytes.h:
// printable ASCII as is, \r \n \t \\ \" and \xHH (two upper-case hex
// digits) for any other byte.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/trace/trace_record.h"

namespace quarvo {

inline constexpr std::string_view kTraceMagic = "quarvo-trace 1";

std::string formatTrace(const TraceRecord& record);

struct TraceParse {
    TraceRecord record;
    std::string error;     // empty when the whole text was understood
    std::size_t line = 0;  // the line the error is on (1-based)
    bool ok() const { return error.empty(); }
};
TraceParse parseTrace(std::string_view text);

}  // namespace quarvo
