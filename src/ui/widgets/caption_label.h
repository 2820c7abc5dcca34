#pragma once
// A caption of the form: plain text that wraps at its blanks, on the
// background the form gives it. Painted directly, without QLabel's rich-text
// and shortcut machinery, which the form's fixed captions never need.

#include <QWidget>

namespace quarvo::ui {

class CaptionLabel : public QWidget {
    Q_OBJECT

  public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }

    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    bool wordWrap_ = true;
};

}  // namespace quarvo::ui
