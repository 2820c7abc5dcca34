/*
 * Sets and reads a control's background as a colour word: the word is stored as a dynamic property
 * so backgroundOf returns it unchanged, while the colour shown is rgbOf's 0xRRGGBB, given to a
 * caption button's own painting or put into the palette.
 */
#include "ui/widgets/background.h"

#include <QPalette>
#include <QVariant>

#include "ui/widgets/caption_button.h"

namespace quarvo::ui {

namespace {
constexpr const char* kWordProperty = "quarvoBackground";
}

QColor toQColor(ColourWord word) {
    const std::uint32_t rgb = rgbOf(word);
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void setBackground(QWidget* widget, ColourWord word) {
    widget->setProperty(kWordProperty, QVariant::fromValue<quint32>(word));
    const QColor colour = toQColor(word);
    // Caption buttons paint their own fill, so their palette is left as it is.
    if (auto* button = qobject_cast<CaptionButton*>(widget)) {
        button->setBackground(colour);
        return;
    }
    QPalette palette = widget->palette();
    // Setting Base, Window and Button in every group covers inputs, plain widgets and buttons
    // whether active, inactive or disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
        palette.setColor(group, QPalette::Window, colour);
        palette.setColor(group, QPalette::Button, colour);
    }
    // Display-only fields are disabled; keep their text readable.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x40, 0x40, 0x40));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->update();
}

ColourWord backgroundOf(const QWidget* widget) {
    const QVariant held = widget->property(kWordProperty);
    if (held.isValid()) return held.value<quint32>();
    // A widget never given a word falls back to its palette's Window colour, packed as 0xRRGGBB.
    const QColor c = widget->palette().color(QPalette::Window);
    return colourWord((static_cast<std::uint32_t>(c.red()) << 16) |
                      (static_cast<std::uint32_t>(c.green()) << 8) |
                      static_cast<std::uint32_t>(c.blue()));
}

}  // namespace quarvo::ui
