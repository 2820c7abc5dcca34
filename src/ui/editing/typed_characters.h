#pragma once
// The character codes a key press types, as a Windows text box would get
// them: Enter is 13, Backspace 8, Ctrl+letter its control code. Keys that
// only move or delete (arrows, Home, End, Delete, ...) type nothing.

#include <QKeyEvent>
#include <vector>

namespace quarvo::ui {

// `tabMovesFocus`: Tab and Shift+Tab move between boxes instead of typing 9.
std::vector<char32_t> typedCharacters(const QKeyEvent& event, bool tabMovesFocus);

// The code points of a text; a character outside the 16-bit range counts once.
std::vector<char32_t> codePoints(const QString& text);

}  // namespace quarvo::ui
