/*
 * Offers two exclusive radio buttons, with storing the palette checked by default. The `chosen`
 * signal reports every switch between them, and changesOnly reads the current state. Because the
 * default is set before the connection, constructing the widget emits nothing.
 */
#include "ui/facility_window/series_kind_choice.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace quarvo::ui {

SeriesKindChoice::SeriesKindChoice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FacilitySeriesKind"));
    storePalette_ = new QRadioButton(QStringLiteral("Store the p&alette into each unit"), this);
    storePalette_->setObjectName(QStringLiteral("OptFacilityStorePalette"));
    changeFields_ = new QRadioButton(QStringLiteral("Change only chosen fi&elds"), this);
    changeFields_->setObjectName(QStringLiteral("OptFacilityChangeFields"));
    changeFields_->setToolTip(
        QStringLiteral("Each unit keeps every other field as it holds it; a unit that holds the "
                       "new values already is not stored."));
    storePalette_->setChecked(true);
    auto* group = new QButtonGroup(this);
    group->addButton(storePalette_);
    group->addButton(changeFields_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(storePalette_);
    layout->addWidget(changeFields_);
    layout->addStretch(1);
    // Only changeFields_ is watched. In an exclusive pair it toggles on every switch, so each
    // switch emits `chosen` once: true when changing fields is picked, false when storing the
    // palette is.
    connect(changeFields_, &QRadioButton::toggled, this, [this](bool on) { emit chosen(on); });
}

QList<QWidget*> SeriesKindChoice::tabOrder() const {
    return {storePalette_, changeFields_};
}

bool SeriesKindChoice::changesOnly() const {
    return changeFields_->isChecked();
}

}  // namespace quarvo::ui
