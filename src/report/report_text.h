#pragma once
// Text from a unit, a palette or a journal as the report writes it: plain
// characters only, never markup, with line breaks and other control
// characters made visible instead of moving the layout.

#include <QString>
#include <string_view>

namespace quarvo::report {

// Bytes as the unit and the palette hold them (Windows-1252).
QString fromUnitBytes(std::string_view bytes);

// A journal cell: UTF-8 where it is well-formed, else the unit's bytes.
QString fromJournalCell(std::string_view cell);

}  // namespace quarvo::report
