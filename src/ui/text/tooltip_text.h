#pragma once
// What a tooltip says, as a screen reader should speak it: a tooltip given
// as markup (a difference mark's, whose values are escaped) without its tags
// and entities; a plain one as it is.

#include <QString>

namespace quarvo::ui {

QString toolTipAsPlainText(const QString& tip);

}  // namespace quarvo::ui
