#pragma once
// The editor of a green text field (made by its EntryCell when the user first
// comes to it) and the port window's heading. Multi-line, plain text only, no
// scroll bars, words wrapped.
// Pasted or dropped text passes through pasteFilter first, so the editing
// rules of a box also hold for what arrives through the clipboard.

#include <QTextEdit>
#include <functional>

namespace quarvo::ui {

class TextBox : public QTextEdit {
    Q_OBJECT

  public:
    explicit TextBox(QWidget* parent = nullptr);

    // Alignment of every paragraph, also of text set later.
    void setBoxAlignment(Qt::Alignment alignment);

    // Replaces the whole content with plain text, keeping the box alignment.
    void setBoxText(const QString& text);

    // Applied to pasted or dropped plain text before it is inserted; the
    // result is inserted as plain text. Unset: inserted as is.
    std::function<QString(const QString&)> pasteFilter;

    // Inserts dropped text at `viewportPoint`, as a drop there would.
    void dropAt(const QPoint& viewportPoint, const QMimeData& source);

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

}  // namespace quarvo::ui
