// The painted cells must look exactly like the text boxes they stand in for:
// same frame, colours, line breaks, wrapping and alignment. A green cell looks
// the same before and after its editor is made.

#include "ui/widgets/display_cell.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTextDocument>
#include <QWidget>

#include "ui/widgets/background.h"
#include "ui/widgets/entry_cell.h"
#include "ui/widgets/text_box.h"

namespace quarvo::ui {
namespace {

// One appearance case: the text, alignment, boldness, enabled state and size applied alike to a
// TextBox and a DisplayCell, with name used to label a failure.
struct Look {
    const char* name;
    QString text;
    Qt::Alignment alignment;
    bool bold;
    bool enabled;
    QSize size;
};

// Grabs the widget's rendering and converts it to RGB32, so two widgets can be compared pixel for
// pixel with QImage's equality, whatever format grab returns.
QImage shot(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Both widgets get the same font, size, background and enabled state. Only the TextBox has its
// document margin set to 1, so the cell must draw with that margin on its own.
TEST(DisplayCell, DrawsAsADisabledTextBoxWithTheSameText) {
    const std::vector<Look> looks{
        {"phone number", "0123456789", Qt::AlignRight, false, false, {80, 18}},
        {"bold delay", "12", Qt::AlignRight, true, false, {30, 40}},
        {"line break at the end", "Release\n", Qt::AlignHCenter, true, false, {80, 30}},
        {"version lines", "VER_ORIR-3 \n \n       \n", Qt::AlignHCenter, true, false, {90, 60}},
        {"enabled banner", "Dumelin Systems Inc.\n", Qt::AlignHCenter, true, true, {240, 40}},
        {"wraps at blanks", "A facility name that wraps", Qt::AlignHCenter, true, false, {60, 60}},
        {"wraps inside a word", "1234567890123456", Qt::AlignRight, false, false, {50, 40}},
        {"trailing blanks", "abc   ", Qt::AlignRight, false, false, {80, 18}},
        {"empty", "", Qt::AlignRight, false, false, {80, 18}},
    };
    // The font is set on the shared parent so both widgets inherit it; each then turns bold on in
    // its own copy.
    QWidget form;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    form.setFont(font);
    for (const Look& look : looks) {
        TextBox box(&form);
        DisplayCell cell(&form);
        for (QWidget* widget : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&cell)}) {
            widget->resize(look.size);
            QFont own = widget->font();
            own.setBold(look.bold);
            widget->setFont(own);
            setBackground(widget, colourWord(0xFFFFC0));
            // Most looks are disabled, so the cell is compared with a disabled text box; the
            // banner is the enabled case.
            widget->setEnabled(look.enabled);
        }
        box.setBoxAlignment(look.alignment);
        box.document()->setDocumentMargin(1);
        box.setBoxText(look.text);
        cell.setBoxAlignment(look.alignment);
        cell.setBoxText(look.text);
        EXPECT_EQ(shot(box), shot(cell)) << look.name;
    }
}

// Screenshots are taken before and after editor() creates the editor. The image must not change
// and the text must carry over, for empty, one-line and two-line texts.
TEST(EntryCell, LooksLikeATextBoxBeforeAndAfterItsEditorIsMade) {
    QWidget form;
    for (const QString& text :
         {QString(), QStringLiteral("0123456789"), QStringLiteral("Haus A\nZimmer 3")}) {
        TextBox box(&form);
        EntryCell cell(&form);
        for (QWidget* widget : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&cell)}) {
            widget->resize(120, 36);
            setBackground(widget, colourWord(0xC0FFC0));
        }
        box.setBoxAlignment(Qt::AlignHCenter);
        box.document()->setDocumentMargin(1);
        box.setBoxText(text);
        cell.setBoxAlignment(Qt::AlignHCenter);
        cell.setBoxText(text);
        const QImage expected = shot(box);
        EXPECT_EQ(shot(cell), expected) << text.toStdString();
        cell.editor();
        EXPECT_EQ(cell.text(), text);
        EXPECT_EQ(shot(cell), expected) << text.toStdString();
    }
}

// textChanged fires on every setBoxText, even when the text is unchanged, so two identical calls
// count 2.
TEST(DisplayCell, ReportsEveryTextItIsGiven) {
    DisplayCell cell;
    int changes = 0;
    QObject::connect(&cell, &DisplayCell::textChanged, [&changes] { ++changes; });
    cell.setBoxText("R");
    cell.setBoxText("R");  // the same value read again still counts
    EXPECT_EQ(cell.text(), "R");
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace quarvo::ui
