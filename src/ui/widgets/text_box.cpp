/*
 * Configures a QTextEdit as a plain-text, wrapping box without scroll bars. Every paste and drop
 * goes through insertFromMimeData, where pasteFilter is applied.
 */
#include "ui/widgets/text_box.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace quarvo::ui {

TextBox::TextBox(QWidget* parent) : QTextEdit(parent) {
    // Rich text is refused, so formatted clipboard content is inserted as plain text.
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves the focus on instead of typing a tab, as in the form's other fields.
    setTabChangesFocus(true);
    setBoxAlignment(Qt::AlignLeft);
}

void TextBox::setBoxAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    // Stored in the document's default option, which newly set text uses; alignment_ keeps it for
    // setBoxText.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

void TextBox::setBoxText(const QString& text) {
    setPlainText(text);
    // setPlainText keeps the document's default option, but a paragraph that
    // was aligned by hand would not follow; align the whole text again.
    setBoxAlignment(alignment_);
}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
    // Only sources with text are accepted, so other drags and pastes are refused.
    return source != nullptr && source->hasText();
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) return;
    QString text = source->text();
    if (pasteFilter) text = pasteFilter(text);
    // A filter may reject a whole paste by returning an empty text; nothing is inserted then.
    if (text.isEmpty()) return;
    textCursor().insertText(text);
}

void TextBox::dropAt(const QPoint& viewportPoint, const QMimeData& source) {
    // The cursor moves to the drop point first, so the dropped text goes through the same filter
    // as a paste.
    setTextCursor(cursorForPosition(viewportPoint));
    insertFromMimeData(&source);
}

}  // namespace quarvo::ui
