#pragma once
// The program's own settings (the registry on Windows, a file in the user's
// configuration folder elsewhere): COM assignments, the port window's choices.

#include <QSettings>
#include <memory>

namespace quarvo::qt_platform {

std::unique_ptr<QSettings> programSettings();

}  // namespace quarvo::qt_platform
