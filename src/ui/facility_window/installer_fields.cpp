/*
 * Builds the installer and company fields, filled from the remembered names and laid out in one
 * row, each with a label whose mnemonic focuses it. applyTo is the write side: it trims both
 * fields, remembers them for the next start and copies them into the series setup.
 */
#include "ui/facility_window/installer_fields.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "qt_platform/installer_settings.h"
#include "series/series_room.h"

namespace quarvo::ui {

namespace {

QLineEdit* nameField(QWidget* parent, const std::string& remembered, const QString& hint) {
    auto* field = new QLineEdit(QString::fromStdString(remembered), parent);
    field->setPlaceholderText(hint);
    // Each name is limited to 80 characters.
    field->setMaxLength(80);
    return field;
}

}  // namespace

InstallerFields::InstallerFields(QWidget* parent) : QWidget(parent) {
    const qt_platform::InstallerNames remembered = qt_platform::rememberedInstaller();
    name_ = nameField(this, remembered.name, QStringLiteral("your name, for the handover report"));
    company_ = nameField(this, remembered.company, QStringLiteral("your company"));
    auto* nameLabel = new QLabel(QStringLiteral("&Installer:"), this);
    nameLabel->setBuddy(name_);
    auto* companyLabel = new QLabel(QStringLiteral("Compan&y:"), this);
    companyLabel->setBuddy(company_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(nameLabel);
    layout->addWidget(name_, 1);
    layout->addWidget(companyLabel);
    layout->addWidget(company_, 1);
}

void InstallerFields::applyTo(series::SeriesSetup& setup) const {
    // Trimming keeps stray spaces out of both the remembered names and the setup, so a field of
    // spaces becomes empty.
    const qt_platform::InstallerNames names{name_->text().trimmed().toStdString(),
                                            company_->text().trimmed().toStdString()};
    // The names are remembered even when empty, so a cleared field stays cleared the next time.
    qt_platform::rememberInstaller(names);
    setup.installer = names.name;
    setup.company = names.company;
}

}  // namespace quarvo::ui
