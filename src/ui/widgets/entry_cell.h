#pragma once
// A green text field. Until the user first comes to it (a click, Tab, a text
// dragged onto it) it is painted like a DisplayCell; then a TextBox takes its
// place as the editor and stays. A text edit costs a text document laid out at once and again at
// every zoom, and most of the window's boxes are never typed into in a run,
// so the window no longer builds two dozen of them before it can show.
// The cell keeps the control's name, tooltip, font, colours and enabled state;
// the editor inherits them and lies under the cell's other children (a
// difference mark stays on top).

#include <functional>

#include "ui/widgets/display_cell.h"

namespace quarvo::ui {

class TextBox;

class EntryCell : public DisplayCell {
    Q_OBJECT

  public:
    explicit EntryCell(QWidget* parent = nullptr);

    // The editor, made now if it is not there yet.
    TextBox* editor();
    bool hasEditor() const { return editor_ != nullptr; }

    void setBoxText(const QString& text) override;
    QString text() const override;

    // Called with the editor as soon as it is made (key rules, paste filter).
    // Set it before the user can reach the cell.
    std::function<void(TextBox&)> onEditorMade;

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void forwardToEditor(QMouseEvent* event);

    TextBox* editor_ = nullptr;
};

}  // namespace quarvo::ui
