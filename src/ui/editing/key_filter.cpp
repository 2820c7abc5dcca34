#include "ui/editing/key_filter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>
#include <QWidget>

#include "ui/editing/box_input.h"
#include "ui/editing/typed_characters.h"
#include "ui/widgets/entry_cell.h"
#include "ui/widgets/text_box.h"

namespace quarvo::ui {

void installKeyFilters(QWidget* root, Dialogs& dialogs) {
    auto* filter = new KeyFilter(dialogs, root);
    for (const BoxRule& rule : greenBoxRules()) {
        const QString name = QString::fromLatin1(rule.box.name());
        if (auto* cell = root->findChild<EntryCell*>(name)) {
            // The editor is made when the user first comes to the box.
            if (cell->hasEditor()) filter->watch(cell->editor(), rule);
            cell->onEditorMade = [filter, rule](TextBox& editor) { filter->watch(&editor, rule); };
        } else if (auto* box = root->findChild<QTextEdit*>(name)) {
            filter->watch(box, rule);
        }
    }
}

KeyFilter::KeyFilter(Dialogs& dialogs, QObject* parent) : QObject(parent), dialogs_(dialogs) {}

void KeyFilter::watch(QTextEdit* box, const BoxRule& rule) {
    rules_.insert_or_assign(box, rule);
    box->installEventFilter(this);
    connect(box, &QObject::destroyed, this, [this](QObject* gone) { rules_.erase(gone); });
    if (auto* textBox = qobject_cast<TextBox*>(box)) {
        Dialogs& dialogs = dialogs_;
        textBox->pasteFilter = [textBox, rule, &dialogs](const QString& pasted) {
            return filterPasted(*textBox, rule, pasted, dialogs);
        };
    }
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto found = rules_.find(watched);
    if (found != rules_.end()) {
        auto& box = static_cast<QTextEdit&>(*watched);
        if (event->type() == QEvent::KeyPress)
            return onKeyPress(box, found->second, static_cast<QKeyEvent&>(*event));
        if (event->type() == QEvent::InputMethod)
            onInputMethod(box, found->second, static_cast<QInputMethodEvent&>(*event));
    }
    return QObject::eventFilter(watched, event);
}

// Returns true when the key press is dealt with here and must not reach the box.
bool KeyFilter::onKeyPress(QTextEdit& box, const BoxRule& rule, QKeyEvent& event) {
    const std::vector<char32_t> codes = typedCharacters(event, box.tabChangesFocus());
    if (codes.empty()) return false;  // moves or deletes, types nothing

    const TypedOutcome outcome = filterTyped(box, rule, codes, dialogs_);
    if (outcome.insert.isEmpty()) {
        // Backspace and Ctrl+C-like codes the rule takes go to the box as they are.
        bool editingOnly = !outcome.dropped;
        for (char32_t code : codes) editingOnly = editingOnly && insertedText(code).isEmpty();
        return !editingOnly;
    }
    const bool lineBreakOrTab = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
                                event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    if (!outcome.dropped && !lineBreakOrTab && outcome.insert == event.text()) return false;

    // Insert it ourselves: Enter must give a plain line break whatever the
    // modifiers, Ctrl+M types one too, and a cut text differs from the key's.
    QTextCursor cursor = box.textCursor();
    cursor.insertText(outcome.insert);
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
    return true;
}

void KeyFilter::onInputMethod(QTextEdit& box, const BoxRule& rule, QInputMethodEvent& event) {
    if (event.commitString().isEmpty()) return;
    const TypedOutcome outcome = filterTyped(box, rule, codePoints(event.commitString()), dialogs_);
    if (outcome.insert != event.commitString())
        event.setCommitString(outcome.insert, event.replacementStart(), event.replacementLength());
}

}  // namespace quarvo::ui
