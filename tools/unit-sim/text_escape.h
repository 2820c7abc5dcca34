#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as one printable, unambiguous token for the event lines:
// \r \n \t \\ \" and \xHH (two upper-case hex digits) for any other byte
// outside 0x20..0x7E. unescapeText reads the same forms back.
std::string escapeBytes(std::string_view bytes);
std::optional<std::string> unescapeText(std::string_view text);
