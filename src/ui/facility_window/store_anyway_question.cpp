/*
 * Opens the store-anyway question as a non-blocking box with a checkbox for taking every such
 * unit. It maps the clicked button and the checkbox to a StoreAnyway value for `answered`, and the
 * box deletes itself once closed.
 */
#include "ui/facility_window/store_anyway_question.h"

#include <QAbstractButton>
#include <QCheckBox>

#include "ui/text/qstring_windows1252.h"

namespace quarvo::ui {

QMessageBox* askStoreAnyway(QWidget* parent, const series::SeriesEvent& event,
                            std::function<void(series::StoreAnyway)> answered) {
    // What the unit held is its own bytes: shown as plain text, never markup.
    const QString text = fromWindows1252(series::sentenceOf(event)) + ".\n\nStore it as room " +
                         fromWindows1252(event.room) + " anyway?";
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Facility"), text,
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("BoxFacilityStoreAnyway"));
    // Plain text keeps characters such as '<' from the unit's own data from being read as markup.
    box->setTextFormat(Qt::PlainText);
    // The box deletes itself on close, so the returned pointer is valid only while the question is
    // open.
    box->setAttribute(Qt::WA_DeleteOnClose);
    for (QAbstractButton* button : box->buttons()) button->setIcon(QIcon());
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    auto* every = new QCheckBox(
        QStringLiteral("Store &every unit of this series that was programmed elsewhere "
                       "without asking again (the facility is being renamed)"));
    every->setObjectName(QStringLiteral("ChkFacilityStoreEveryElsewhere"));
    // setCheckBox gives the box ownership of the checkbox, which is why it is created without a
    // parent.
    box->setCheckBox(every);
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, every, answered = std::move(answered)] {
                         // Any ending other than Yes (No, Esc or closing the box) answers No, and
                         // the checkbox counts only together with Yes.
                         if (box->clickedButton() != box->button(QMessageBox::Yes))
                             answered(series::StoreAnyway::No);
                         else
                             answered(every->isChecked() ? series::StoreAnyway::EveryUnit
                                                         : series::StoreAnyway::ThisUnit);
                     });
    box->open();
    return box;
}

}  // namespace quarvo::ui
