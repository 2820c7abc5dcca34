#pragma once
// A command button that paints its own background colour and a caption that
// wraps at its blanks, as the narrow buttons of the window need. The caption
// is plain text: an ampersand is shown, never taken as a keyboard shortcut.

#include <QColor>
#include <QPushButton>

namespace quarvo::ui {

class CaptionButton : public QPushButton {
    Q_OBJECT

  public:
    explicit CaptionButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    void setBackground(const QColor& colour);
    const QColor& background() const { return background_; }

  signals:
    // Every time the caption is set, also to the text it had.
    void captionChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
    QColor background_{0xC0, 0xC0, 0xC0};
};

}  // namespace quarvo::ui
