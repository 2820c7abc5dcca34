#include "ui/main_window/velmora_main_form.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPainter>
#include <cmath>

#include "ui/accessibility/accessible_widgets.h"
#include "ui/artwork/artwork.h"
#include "ui/main_window/form_builder.h"
#include "ui/main_window/form_layout.h"
#include "ui/main_window/form_parts.h"
#include "ui/text/window_title.h"
#include "ui/widgets/background.h"
#include "ui/widgets/form_scale.h"

namespace quarvo::ui {

namespace {

constexpr int kFrameWidth = 4;  // pixels at zoom 1
// Below the design size the layout shrinks this far before the window stops
// getting smaller: small screens still show the whole form.
constexpr double kMinZoom = 0.75;
constexpr TwipRect kField{0, 0, layout::kFieldWidth, layout::kFieldHeight};

}  // namespace

VelmoraMainForm::VelmoraMainForm(QWidget* parent) : QWidget(parent) {
    installAccessibleWidgets();  // before the painted widgets are made
    setObjectName("VelmoraMainForm");
    setWindowTitle(kWindowTitle);
    setWindowIcon(QIcon(artworkPixmap(Artwork::Unit, QSize(32, 32), 2.0)));
    setBackground(this, colourWord(0xC0C0C0));

    // A narrow sans-serif close to the one the layout was drawn for; its
    // metrics decide whether the captions fit their controls.
    QFont designFont(QStringLiteral("Liberation Sans"));
    designFont.setStyleHint(QFont::SansSerif);
    designFont.setPointSizeF(8.25);
    setFont(designFont);

    FormBuilder builder(this);
    dpi_ = builder.dpi();
    buildIndicators(builder);
    buildInputRows(builder);
    buildAreaFields(builder);
    buildCommandButtons(builder);
    orderTabStops(this);
    rememberDesignFonts(this);

    const QSize design = designSize();
    setMinimumSize(QSize(static_cast<int>(std::ceil(design.width() * kMinZoom)),
                         static_cast<int>(std::ceil(design.height() * kMinZoom))));
    resize(design);
}

QSize VelmoraMainForm::designSize() const {
    return scaledRect(kField, FormScale{1.0, dpi_, {}}).size();
}

void VelmoraMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyScale(this, fitScale(kField, size(), dpi_, kMinZoom));
}

void VelmoraMainForm::paintEvent(QPaintEvent*) {
    // The blue frame of four lines around the whole layout.
    const FormScale scale = scaleOf(this);
    const QRect field = scaledRect(kField, scale);
    const int w = std::max(1, static_cast<int>(std::lround(kFrameWidth * scale.zoom)));
    QPainter painter(this);
    painter.fillRect(QRect(field.left(), field.top(), field.width(), w), Qt::blue);
    painter.fillRect(QRect(field.left(), field.bottom() - w + 1, field.width(), w), Qt::blue);
    painter.fillRect(QRect(field.left(), field.top(), w, field.height()), Qt::blue);
    painter.fillRect(QRect(field.right() - w + 1, field.top(), w, field.height()), Qt::blue);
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
