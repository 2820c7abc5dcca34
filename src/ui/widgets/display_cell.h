#pragma once
// A text field that only shows what the program puts into it: the yellow
// area and the banner. It looks like a TextBox (sunken frame, the area's
// colours, plain text wrapped at words or anywhere, aligned per box) but lays
// its text out only when painted, with no text document or editing machinery
// behind it; those cost the window a good part of its start-up time and
// memory for fields that are never edited.

#include <QFrame>
#include <QString>

namespace quarvo::ui {

// A text with its line breaks as a text box's document holds them: "\r\n",
// "\r" and the paragraph separator become "\n".
QString withDocumentLineBreaks(QString text);

class DisplayCell : public QFrame {
    Q_OBJECT

  public:
    explicit DisplayCell(QWidget* parent = nullptr);

    void setBoxAlignment(Qt::Alignment alignment);
    Qt::Alignment boxAlignment() const { return alignment_; }

    // Replaces the whole text; see withDocumentLineBreaks. Reported even when
    // the text stays the same, as a text box does: the program has put a
    // value into the field again (a mark on it ends).
    virtual void setBoxText(const QString& text);
    virtual QString text() const { return text_; }

  signals:
    void textChanged();

  protected:
    // A new tooltip (a difference mark coming or going) is a new description.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

}  // namespace quarvo::ui
