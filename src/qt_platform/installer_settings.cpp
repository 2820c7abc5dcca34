/*
 * Keeps the installer's name and company in the program settings under two keys, converting
 * between UTF-8 std::string and QString. A key never written reads back as an empty string.
 */
#include "qt_platform/installer_settings.h"

#include "qt_platform/program_settings.h"

namespace quarvo::qt_platform {

namespace {

const QString kNameKey = QStringLiteral("series/installer");
const QString kCompanyKey = QStringLiteral("series/company");

}  // namespace

InstallerNames rememberedInstaller() {
    const auto settings = programSettings();
    return {settings->value(kNameKey).toString().toStdString(),
            settings->value(kCompanyKey).toString().toStdString()};
}

void rememberInstaller(const InstallerNames& names) {
    const auto settings = programSettings();
    settings->setValue(kNameKey, QString::fromStdString(names.name));
    settings->setValue(kCompanyKey, QString::fromStdString(names.company));
}

}  // namespace quarvo::qt_platform
