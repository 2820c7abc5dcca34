#pragma once
// A tooltip that shows its text as it is: names of devices and what a USB
// device reports about itself are never taken as markup.

#include <QString>

namespace quarvo::ui {

inline QString plainToolTip(const QString& text) {
    if (text.isEmpty()) return {};
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

}  // namespace quarvo::ui
