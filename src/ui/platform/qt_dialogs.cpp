#include "ui/platform/qt_dialogs.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "ui/text/qstring_windows1252.h"

namespace quarvo::ui {

namespace {

QString shown(const std::string& bytes) {
    QString text = fromWindows1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Room the window frame takes beside the title: its icon and its buttons.
constexpr int kTitleBarReserve = 160;

// A short text makes a narrow box whose frame cuts its title; the box is
// made at least as wide as the title needs, in a bold title-bar font.
void makeRoomForTitle(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int needed =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) * 5 / 4 + kTitleBarReserve;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

void prepare(QMessageBox& box, const std::string& text, const std::string& title) {
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(shown(text));
    box.setWindowTitle(shown(title));
    makeRoomForTitle(box);
}

// Plain boxes: some styles put a tick or a cross on the standard buttons.
int run(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    return box.exec();
}

}  // namespace

void QtDialogs::message(const std::string& text, const std::string& title) {
    QMessageBox box(parent_);
    prepare(box, text, title);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    run(box);
}

Answer QtDialogs::ask(const std::string& text, const std::string& title, Answer defaultButton) {
    QMessageBox box(parent_);
    prepare(box, text, title);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(defaultButton == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return run(box) == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace quarvo::ui
