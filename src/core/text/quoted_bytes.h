#pragma once
// Bytes shown as text, every byte visible and none interpreted: what
// `quarvo-cli read` and `diff` print of a record, the quoted texts of a line
// trace, and the bytes a trace summary quotes. One form for all, so a record
// printed by the CLI reads the same in a trace of the line it crossed.
//
// Between double quotes: printable ASCII (0x20 to 0x7E) as is; \r \n \t \\ \"
// and \xHH (two upper-case hex digits) for every other byte.

#include <string>
#include <string_view>

namespace quarvo {

std::string quoteBytes(std::string_view bytes);

// The bytes of a quoted text (quotes included in `quoted`); false when it is
// not one. Reads lower-case hex digits too.
bool unquoteBytes(std::string_view quoted, std::string& bytes);

}  // namespace quarvo
