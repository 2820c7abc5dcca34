/*
 * Opens message boxes that return at once and delete themselves when closed. A question reports
 * its answer through a callback connected to the box's finished signal.
 */
#include "ui/widgets/open_question.h"

#include <QAbstractButton>

namespace quarvo::ui {

namespace {

QMessageBox* openBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                     const QString& text, QMessageBox::StandardButtons buttons) {
    auto* box = new QMessageBox(icon, title, text, buttons, parent);
    // Auto-delete on close makes the returned pointer dangle once the box is answered.
    box->setTextFormat(Qt::PlainText);  // paths and reasons are never markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The standard buttons' icons are removed.
    for (QAbstractButton* button : box->buttons()) button->setIcon(QIcon());
    return box;
}

}  // namespace

QMessageBox* askWithoutWaiting(QWidget* parent, const QString& title, const QString& text,
                               std::function<void()> onYes) {
    QMessageBox* box =
        openBox(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    // finished fires on any way of closing, Esc included, so only the Yes button runs onYes. Using
    // the box as context ends the connection with the box.
    QObject::connect(box, &QMessageBox::finished, box, [box, onYes = std::move(onYes)] {
        if (box->clickedButton() == box->button(QMessageBox::Yes) && onYes) onYes();
    });
    // open() shows the box window-modal over `parent` and returns without waiting.
    box->open();
    return box;
}

QMessageBox* tellWithoutWaiting(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                const QString& text) {
    QMessageBox* box = openBox(parent, icon, title, text, QMessageBox::Ok);
    box->open();
    return box;
}

}  // namespace quarvo::ui
