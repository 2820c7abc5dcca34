#pragma once
// A text field that only shows what the program puts into it: the yellow
// area, the banner and the green fields nobody types into. It looks like a
// TextBox (sunken frame, the area's colours, plain text wrapped at words or
// anywhere, aligned per box) but lays its text out only when painted, with no
// text document or editing machinery behind it. Those cost the window a good
// part of its start-up time and memory for fields that are never edited.

#include <QFrame>
#include <QString>

namespace quarvo::ui {

class DisplayCell : public QFrame {
    Q_OBJECT

  public:
    explicit DisplayCell(QWidget* parent = nullptr);

    void setBoxAlignment(Qt::Alignment alignment);

    // Replaces the whole text; a "\n" is a line break.
    void setBoxText(const QString& text);
    const QString& text() const { return text_; }

  signals:
    void textChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

}  // namespace quarvo::ui
