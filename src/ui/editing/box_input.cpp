/*
 * Decides which typed or pasted characters go into a green box and cuts them to the box's limit,
 * counting length as the program holds it. Both filters check each code against the box rule and
 * then storable, and pass what survives to fitToLimit, which measures against the box's text minus
 * its selection. Typed refusals show one message each, while pasted ones are gathered into at most
 * two messages.
 */
#include "ui/editing/box_input.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <algorithm>
#include <cstdio>

#include "ui/editing/typed_characters.h"
#include "ui/text/qstring_windows1252.h"

namespace quarvo::ui {

namespace {

int heldLength(QChar c) {
    // A line break counts as two, for the CR LF it becomes when held.
    return c == u'\n' ? 2 : 1;
}

// Clipboard texts come with CR LF, CR or Unicode separators; the box keeps
// one kind of line break.
QString withPlainLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

std::string codeName(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

}  // namespace

int heldLength(const QString& widgetText) {
    int length = 0;
    for (QChar c : widgetText) length += heldLength(c);
    return length;
}

QString fitToLimit(const QTextEdit& box, int limit, const QString& text) {
    const QTextCursor cursor = box.textCursor();
    // The insert replaces the selection, so the selection's length is freed. Example: limit 10,
    // text "abc\ndef" held as 8, selection "c": kept 7, room 3.
    const int kept = heldLength(box.toPlainText()) - heldLength(cursor.selection().toPlainText());
    int room = limit - kept;
    qsizetype fits = 0;
    while (fits < text.size()) {
        // A character outside the 16-bit range is two QChars but one character.
        const bool pair = text[fits].isHighSurrogate() && fits + 1 < text.size();
        const int cost = heldLength(text[fits]);
        // Cutting stops at the first character that does not fit. A line break needing 2 with 1
        // room left ends the text even if later characters would fit.
        if (cost > room) break;
        room -= cost;
        fits += pair ? 2 : 1;
    }
    return text.left(fits);
}

std::string unstorableMessage(const std::vector<char32_t>& codes) {
    std::string text = codes.size() == 1
                           ? "This character cannot be stored in the unit and was left out:"
                           : "These characters cannot be stored in the unit and were left out:";
    for (char32_t code : codes) {
        text += ' ';  // not " " + name: GCC 12 warns falsely (-Wrestrict) on that
        text += codeName(code);
    }
    return text;
}

QString insertedText(char32_t code) {
    if (code == kCarriageReturn) return QStringLiteral("\n");
    if (code == kTab) return QStringLiteral("\t");
    // Other control codes and DEL give nothing, which onKeyPress reads as a pure editing key.
    if (code < 32 || code == 127) return {};
    return QString::fromUcs4(&code, 1);
}

bool storable(char32_t code) {
    // Codes above 0xFFFF cannot be one QChar, so they are unstorable before representable is
    // asked.
    return code <= 0xFFFF && representable(QChar(code));
}

TypedOutcome filterTyped(const QTextEdit& box, const BoxRule& rule,
                         const std::vector<char32_t>& codes, Dialogs& dialogs) {
    TypedOutcome outcome;
    for (char32_t code : codes) {
        if (!acceptsTyped(rule.rule, code)) {
            dialogs.message(kWrongEntry, kAppTitle);
            outcome.dropped = true;
        } else if (!storable(code)) {
            dialogs.message(unstorableMessage({code}), kAppTitle);
            outcome.dropped = true;
        } else {
            outcome.insert += insertedText(code);
        }
    }
    outcome.insert = fitToLimit(box, rule.limit, outcome.insert);
    return outcome;
}

QString filterPasted(const QTextEdit& box, const BoxRule& rule, const QString& pasted,
                     Dialogs& dialogs) {
    QString kept;
    bool refused = false;
    std::vector<char32_t> unstorable;
    for (char32_t code : codePoints(withPlainLineBreaks(pasted))) {
        if (!acceptsPasted(rule.rule, code)) {
            refused = true;
        } else if (!storable(code)) {
            // Each unstorable code is named once, however often it appears in the paste.
            if (std::find(unstorable.begin(), unstorable.end(), code) == unstorable.end())
                unstorable.push_back(code);
        } else {
            kept += QString::fromUcs4(&code, 1);
        }
    }
    if (refused) dialogs.message(kWrongEntry, kAppTitle);
    if (!unstorable.empty()) dialogs.message(unstorableMessage(unstorable), kAppTitle);
    return fitToLimit(box, rule.limit, kept);
}

}  // namespace quarvo::ui
