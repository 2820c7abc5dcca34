#include "ui/widgets/entry_cell.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocument>

#include "ui/text/tooltip_text.h"
#include "ui/widgets/text_box.h"

namespace quarvo::ui {

EntryCell::EntryCell(QWidget* parent) : DisplayCell(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);  // text dropped on the field goes to its editor
}

TextBox* EntryCell::editor() {
    if (editor_ != nullptr) return editor_;
    auto* box = new TextBox(this);
    box->setGeometry(rect());
    box->setBoxAlignment(boxAlignment());
    box->document()->setDocumentMargin(1);
    box->setBoxText(DisplayCell::text());
    // The editor is the field's text object from now on (the cell steps
    // back in the accessible tree), so it carries the field's name and tip.
    box->setAccessibleName(accessibleName());
    // The description follows the tooltip from now on (see event()).
    box->setAccessibleDescription(toolTipAsPlainText(toolTip()));
    box->lower();
    // From here on the editor takes the cell's place in the tab order (Qt
    // orders only widgets that take focus: the cell steps out afterwards).
    QWidget::setTabOrder(this, box);
    setFocusPolicy(Qt::NoFocus);
    connect(box, &QTextEdit::textChanged, this, &DisplayCell::textChanged);
    editor_ = box;
    box->show();
    if (onEditorMade) onEditorMade(*box);
    if (QAccessible::isActive()) {
        QAccessibleEvent stepsBack(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&stepsBack);
    }
    return box;
}

void EntryCell::setBoxText(const QString& text) {
    if (editor_ != nullptr) {
        editor_->setBoxText(text);  // reports the change through the editor
        return;
    }
    DisplayCell::setBoxText(text);
}

QString EntryCell::text() const {
    if (editor_ == nullptr) return DisplayCell::text();
    QString held = editor_->document()->toRawText();
    held.replace(QChar::ParagraphSeparator, QChar('\n'));
    return held;
}

bool EntryCell::event(QEvent* event) {
    // A difference mark puts its tip on the cell and takes it away again;
    // the editor, which speaks for the field, says what the cell's tip says.
    if (event->type() == QEvent::ToolTipChange && editor_ != nullptr) {
        editor_->setAccessibleDescription(toolTipAsPlainText(toolTip()));
        return QFrame::event(event);
    }
    return DisplayCell::event(event);
}

void EntryCell::focusInEvent(QFocusEvent* event) {
    DisplayCell::focusInEvent(event);
    editor()->setFocus(event->reason());
}

void EntryCell::forwardToEditor(QMouseEvent* event) {
    // The press that brought focus here also places the editor's cursor.
    QWidget* viewport = editor()->viewport();
    const QPointF at = viewport->mapFrom(this, event->position());
    QMouseEvent copy(event->type(), at, event->scenePosition(), event->globalPosition(),
                     event->button(), event->buttons(), event->modifiers(),
                     event->pointingDevice());
    QCoreApplication::sendEvent(viewport, &copy);
}

void EntryCell::mousePressEvent(QMouseEvent* event) {
    forwardToEditor(event);
}
void EntryCell::mouseMoveEvent(QMouseEvent* event) {
    if (editor_ != nullptr) forwardToEditor(event);
}
void EntryCell::mouseReleaseEvent(QMouseEvent* event) {
    if (editor_ != nullptr) forwardToEditor(event);
}
void EntryCell::mouseDoubleClickEvent(QMouseEvent* event) {
    forwardToEditor(event);
}

void EntryCell::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData() == nullptr || !event->mimeData()->hasText()) return;
    editor();  // lies under the pointer now: the drag moves on into it
    event->acceptProposedAction();
}

void EntryCell::dropEvent(QDropEvent* event) {
    // Dropped before the pointer moved on into the editor.
    if (editor_ == nullptr || event->mimeData() == nullptr) return;
    editor_->dropAt(editor_->viewport()->mapFrom(this, event->position().toPoint()),
                    *event->mimeData());
    event->acceptProposedAction();
}

void EntryCell::resizeEvent(QResizeEvent* event) {
    DisplayCell::resizeEvent(event);
    if (editor_ != nullptr) editor_->setGeometry(rect());
}

void EntryCell::paintEvent(QPaintEvent* event) {
    if (editor_ == nullptr) DisplayCell::paintEvent(event);  // else the editor covers it
}

}  // namespace quarvo::ui
