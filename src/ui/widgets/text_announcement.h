#pragma once
// Tells an assistive technology (a screen reader) that the text a painted
// widget shows has changed. Costs nothing while none is listening.

class QObject;
class QString;

namespace quarvo::ui {

void announceTextChange(QObject* widget, const QString& before, const QString& after);

}  // namespace quarvo::ui
