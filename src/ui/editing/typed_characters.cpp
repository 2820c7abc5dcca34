#include "ui/editing/typed_characters.h"

namespace quarvo::ui {

std::vector<char32_t> codePoints(const QString& text) {
    std::vector<char32_t> codes;
    for (char32_t code : QStringView(text).toUcs4()) codes.push_back(code);
    return codes;
}

std::vector<char32_t> typedCharacters(const QKeyEvent& event, bool tabMovesFocus) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return {13};
        case Qt::Key_Backspace:
            return {8};
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (tabMovesFocus) return {};
            return {9};
        case Qt::Key_Escape:
            return {27};
        default:
            break;
    }
    // The editing shortcuts edit rather than type; a paste still goes through
    // the box's rule as pasted text.
    for (QKeySequence::StandardKey shortcut :
         {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo})
        if (event.matches(shortcut)) return {};
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);  // Ctrl+Alt is AltGr on Windows
    if (control && !alt) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return {static_cast<char32_t>(key - Qt::Key_A + 1)};
        return {};
    }
    // Function, navigation and editing keys; Delete carries a DEL "text" on
    // some systems but deletes rather than types.
    if (key >= Qt::Key_Escape && key < Qt::Key_unknown) return {};
    return codePoints(event.text());
}

}  // namespace quarvo::ui
