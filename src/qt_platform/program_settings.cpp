/*
 * Each call gives the caller a new user-scope QSettings in the native format, named Quarvo for
 * both organization and application.
 */
#include "qt_platform/program_settings.h"

namespace quarvo::qt_platform {

std::unique_ptr<QSettings> programSettings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Quarvo"), QStringLiteral("Quarvo"));
}

}  // namespace quarvo::qt_platform
