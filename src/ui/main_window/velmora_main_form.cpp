#include "main_window/velmora_main_form.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPainter>

#include "artwork/artwork.h"
#include "main_window/form_builder.h"
#include "main_window/form_layout.h"
#include "main_window/form_parts.h"
#include "widgets/background.h"

namespace quarvo::ui {

namespace {
constexpr int kFrameWidth = 4;  // pixels
}

VelmoraMainForm::VelmoraMainForm(QWidget* parent) : QWidget(parent) {
    setObjectName("VelmoraMainForm");
    setWindowTitle("Quarvo 5.34");
    setWindowIcon(QIcon(artworkPixmap(Artwork::Unit, QSize(32, 32), 2.0)));
    setBackground(this, colourWord(0xC0C0C0));

    QFont designFont = font();
    designFont.setPointSizeF(8.25);
    setFont(designFont);

    FormBuilder builder(this);
    buildIndicators(builder);
    buildInputRows(builder);
    buildAreaFields(builder);
    buildCommandButtons(builder);

    const QRect field = toPixels({0, 0, layout::kFieldWidth, layout::kFieldHeight}, builder.dpi());
    setMinimumSize(field.size());
}

void VelmoraMainForm::paintEvent(QPaintEvent*) {
    // The blue frame of four lines around the whole layout.
    QPainter painter(this);
    const QRect field = toPixels({0, 0, layout::kFieldWidth, layout::kFieldHeight}, logicalDpiX());
    painter.fillRect(QRect(field.left(), field.top(), field.width(), kFrameWidth), Qt::blue);
    painter.fillRect(
        QRect(field.left(), field.bottom() - kFrameWidth + 1, field.width(), kFrameWidth),
        Qt::blue);
    painter.fillRect(QRect(field.left(), field.top(), kFrameWidth, field.height()), Qt::blue);
    painter.fillRect(
        QRect(field.right() - kFrameWidth + 1, field.top(), kFrameWidth, field.height()), Qt::blue);
}

void VelmoraMainForm::closeEvent(QCloseEvent* event) {
    if (onFrameClose) {
        event->ignore();
        onFrameClose();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace quarvo::ui
