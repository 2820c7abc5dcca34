#pragma once
// Between the widgets' QStrings and the program's texts, which are bytes in
// Windows-1252 (core/text/windows1252.h), one byte a character, as they
// travel on the line and in the palette. The five bytes that Windows-1252 leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the
// same value, so every byte survives a round trip through a QString.

#include <QChar>
#include <QString>
#include <string>
#include <string_view>

namespace quarvo::ui {

QString fromWindows1252(std::string_view bytes);

// Characters with no byte are replaced by '?'; use representable() first
// where that must not happen.
std::string toWindows1252(const QString& text);

bool representable(QChar c);
bool representable(const QString& text);

}  // namespace quarvo::ui
