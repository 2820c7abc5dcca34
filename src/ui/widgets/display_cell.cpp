/*
 * Paints read-only text like a text box's document would, and tells assistive technology when the
 * text or its tooltip changes.
 */
#include "ui/widgets/display_cell.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include "ui/widgets/text_announcement.h"

namespace quarvo::ui {

namespace {

// The margin a TextBox's document keeps around its text.
constexpr int kTextMargin = 1;

}  // namespace

QString withDocumentLineBreaks(QString text) {
    // "\r\n" is replaced first, so that "a\r\nb" gives "a\nb" and not two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    text.replace(QChar::ParagraphSeparator, QChar('\n'));
    return text;
}

// The Base role fills the cell with the colour a text box's viewport has.
DisplayCell::DisplayCell(QWidget* parent) : QFrame(parent) {
    // The frame a text box draws around itself.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::NoFocus);
}

void DisplayCell::setBoxAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void DisplayCell::setBoxText(const QString& text) {
    // The old text is kept so that the announcement can say what changed.
    const QString before = text_;
    text_ = withDocumentLineBreaks(text);
    update();
    announceTextChange(this, before, text_);
    emit textChanged();
}

bool DisplayCell::event(QEvent* event) {
    // A tooltip change is reported as a new description, and only while accessibility is active.
    if (event->type() == QEvent::ToolTipChange && QAccessible::isActive()) {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    return QFrame::event(event);
}

void DisplayCell::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);  // the frame
    // The same inset as the editor's document margin, so the text stands in the same place.
    const QRect area =
        contentsRect().adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
    if (text_.isEmpty() || area.width() <= 0) return;

    QPainter painter(this);
    // Clipped to the contents, so lines that do not fit are cut off at the frame and do not paint
    // over it.
    painter.setClipRect(contentsRect());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Only the horizontal part of the alignment is used; text always starts at the top.
    QTextOption option(alignment_ & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Each line break starts a paragraph, laid out top-down as a text
    // document lays out its blocks.
    qreal y = area.top();
    for (const QString& paragraph : text_.split(QChar('\n'))) {
        QTextLayout layout(paragraph, font(), this);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(area.width());
            // Each layout is drawn from the area's top-left, so its lines are placed at the height
            // reached so far: a second paragraph after three lines of 15 px starts at 45.
            line.setPosition(QPointF(0, y - area.top()));
            y += line.height();
        }
        layout.endLayout();
        layout.draw(&painter, QPointF(area.left(), area.top()));
        // Once the area is full, later paragraphs are not laid out at all.
        if (y > area.bottom()) break;
    }
}

}  // namespace quarvo::ui
