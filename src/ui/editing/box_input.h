#pragma once
// What of a typed or pasted text goes into a green box: the box's rule picks
// the characters, characters with no Windows-1252 byte stay out (they would
// reach the unit and the palette as something else), and the typing limit
// cuts what does not fit. The messages are shown here, before the insert.

#include <QString>
#include <QTextEdit>
#include <string>
#include <vector>

#include "core/platform/dialogs.h"
#include "ui/editing/key_rules.h"

namespace quarvo::ui {

// Length of a box's text as the program holds it: a line break is CR LF.
int heldLength(const QString& widgetText);

// The part of `text` that fits into the box within `limit`, replacing the
// box's selection.
QString fitToLimit(const QTextEdit& box, int limit, const QString& text);

// The message for characters that have no byte in the unit's character set.
std::string unstorableMessage(const std::vector<char32_t>& codes);

// What a typed character puts into the box: a line break for Enter, nothing
// for the editing and control codes, else the character itself.
QString insertedText(char32_t code);

bool storable(char32_t code);

// Typed characters: every refused character shows its own message. Returns
// the text to insert (already cut to the limit) and whether any character
// was refused or left out.
struct TypedOutcome {
    QString insert;
    bool dropped = false;
};
TypedOutcome filterTyped(const QTextEdit& box, const BoxRule& rule,
                         const std::vector<char32_t>& codes, Dialogs& dialogs);

// Pasted or dropped text: the accepted characters, up to the limit; one
// message if any were refused, one naming the characters left out.
QString filterPasted(const QTextEdit& box, const BoxRule& rule, const QString& pasted,
                     Dialogs& dialogs);

}  // namespace quarvo::ui
