// The top of the middle column: the banner, the status line, and the activity
// indicators between the unit and the PC, at their designed positions.

#include <QFrame>

#include "ui/main_window/form_builder.h"
#include "ui/main_window/form_layout.h"
#include "ui/main_window/form_parts.h"
#include "ui/widgets/caption_label.h"
#include "ui/widgets/display_cell.h"

namespace quarvo::ui {

namespace {

using namespace layout;

constexpr int kStatusWidth = 6135;
constexpr int kBannerWidth = 3600;

void buildBannerAndStatus(FormBuilder& builder) {
    DisplayCell* banner = builder.displayCell(
        ctl::Text49, {kMiddleCentre - kBannerWidth / 2, kBannerTop, kBannerWidth, 600},
        Qt::AlignHCenter, true, "Banner");
    QFont font = banner->font();
    font.setPointSizeF(12);
    banner->setFont(font);

    CaptionLabel* status = builder.label(
        QString::fromStdString(ctl::LabelStatus.str()), {},
        {kMiddleCentre - kStatusWidth / 2, kStatusTop, kStatusWidth, 300}, Qt::AlignCenter, false);
    status->setWordWrap(false);
    status->setAccessibleName("Status");
}

QString nameOf(const ControlId& id) {
    return QString::fromStdString(id.str());
}

}  // namespace

void buildIndicators(FormBuilder& builder) {
    buildBannerAndStatus(builder);

    // Later widgets lie over earlier ones: the bar and the green shape over
    // the PC, the hands over everything.
    builder.picture("PictureUnit", Artwork::Unit, {5160, 1560, 480, 480}, "the unit");
    builder.picture("PicturePc", Artwork::Pc, {8160, 1440, 1080, 720}, "the PC");
    builder.box("PcScreenBar", {8520, 1560, 375, 135}, colour::kGreenArea, false, {});

    for (int i = 0; i < ctl::kChainLength; ++i) {
        builder.box(nameOf(ctl::PictureReadDevice(i)), {6600 + 120 * i, 1920, 135, 135},
                    colour::kYellowArea, true, QString("READ chain, box %1").arg(i));
        builder.box(nameOf(ctl::PictureStoreInDevice(i)), {7440 - 120 * i, 1560, 135, 135},
                    colour::kGreenArea, true, QString("STORE chain, box %1").arg(i));
    }
    builder.box(nameOf(ctl::ShapeYellow), {5640, 1800, 135, 255}, colour::kYellowArea, true,
                "data from the unit");
    builder.box(nameOf(ctl::ShapeGreen), {8280, 1560, 135, 255}, colour::kGreenArea, true,
                "data to the unit");
    builder.picture(nameOf(ctl::ImgYellowHand), Artwork::HandRight, {5760, 1680, 480, 480},
                    "yellow hand, from the unit to the PC");
    builder.picture(nameOf(ctl::ImgGreenHand), Artwork::HandLeft, {7800, 1440, 480, 480},
                    "green hand, from the PC to the unit");
}

}  // namespace quarvo::ui
