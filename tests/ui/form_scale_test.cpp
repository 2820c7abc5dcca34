// The main window at one zoom for any window size, and captions that fit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <ostream>

#include "core/controls/control_id.h"
#include "ui/main_window/velmora_main_form.h"
#include "ui/platform/qt_controls.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/widgets/caption_button.h"
#include "ui/widgets/caption_label.h"
#include "ui/widgets/design_text.h"

namespace quarvo::ui {
namespace {

struct ZoomCase {
    const char* name;
    QSize window;
    QRect greenPhone;   // TxtRedButtNewPhNr1, designed at (9360, 2820) 1320 x 285
    QRect yellowHand;   // ImgYellowHand, designed at (5760, 1680) 480 x 480
    double fontPoints;  // the text boxes' 8.25 points, zoomed
};

void PrintTo(const ZoomCase& c, std::ostream* os) {
    *os << c.name;
}

class Zoom : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(Zoom, PlacesControlsAndFontsAtOneScaleCentred) {
    VelmoraMainForm form;
    ASSERT_EQ(form.designSize(), QSize(1008, 720)) << "the table assumes 96 dpi";
    form.show();
    form.resize(GetParam().window);
    QApplication::processEvents();
    QtControls controls;
    controls.registerWindow(&form);

    QWidget* phone = controls.widget(green(Input::Red, RowField::PhNr1));
    EXPECT_EQ(phone->geometry(), GetParam().greenPhone);
    EXPECT_NEAR(phone->font().pointSizeF(), GetParam().fontPoints, 0.01);
    EXPECT_EQ(controls.widget(ctl::ImgYellowHand)->geometry(), GetParam().yellowHand);
    // Positions still read and move in twips, whatever the zoom.
    EXPECT_EQ(controls.left(ctl::ImgYellowHand), 5760);
    controls.setLeft(ctl::ImgYellowHand, 5880);
    EXPECT_EQ(controls.left(ctl::ImgYellowHand), 5880);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Zoom,
    ::testing::Values(
        ZoomCase{"DesignSize", {1008, 720}, {624, 188, 88, 19}, {384, 112, 32, 32}, 8.25},
        ZoomCase{"Double", {2016, 1440}, {1248, 376, 176, 38}, {768, 224, 64, 64}, 16.5},
        // Wider than the design's aspect: height decides (1.3), centred across.
        ZoomCase{"Wide", {2016, 936}, {352 + 811, 244, 115, 25}, {352 + 499, 146, 42, 41}, 10.725},
        // Taller: width decides (1.25), centred top to bottom.
        ZoomCase{"Tall", {1260, 1000}, {780, 50 + 235, 110, 24}, {480, 50 + 140, 40, 40}, 10.3125}),
    [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

// Every caption of the form fits its control at the design size: no word is
// cut at an edge and no wrapped line falls outside.
TEST(Captions, FitTheirControlsAtTheDesignSize) {
    VelmoraMainForm form;
    int checked = 0;
    auto fits = [&](const QWidget* w, const QRect& area, const QString& text) {
        const QRect needed =
            QFontMetrics(w->font()).boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text);
        EXPECT_TRUE(area.contains(needed))
            << text.toStdString() << ": needs " << needed.width() << " x " << needed.height()
            << ", has " << area.width() << " x " << area.height();
        ++checked;
    };
    for (const CaptionLabel* label : form.findChildren<CaptionLabel*>())
        if (!label->text().isEmpty()) fits(label, label->rect(), label->text());
    for (const CaptionButton* button : form.findChildren<CaptionButton*>()) {
        const int margin = scaledMargin(*button, 2);
        fits(button, button->rect().adjusted(margin, margin, -margin, -margin), button->caption());
    }
    EXPECT_GT(checked, 40);
}

TEST(MessageBoxes, AreWideEnoughForTheirTitle) {
    QtDialogs dialogs;
    const QString title = "Store in Palette";
    int width = 0;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->close();
    });
    dialogs.message("Q", title.toStdString());
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
}

}  // namespace
}  // namespace quarvo::ui
