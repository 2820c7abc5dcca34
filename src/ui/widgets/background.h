#pragma once
// The background colour of a control, kept as the colour word it was given so
// that reading it back returns exactly that word. Caption buttons paint it
// themselves; every other widget shows it through its palette, in every state
// (a disabled yellow cell keeps the yellow area's colour).

#include <QWidget>

#include "core/text/colour.h"

namespace quarvo::ui {

QColor toQColor(ColourWord word);

void setBackground(QWidget* widget, ColourWord word);

// The word last given, or the widget's palette colour turned into a word.
ColourWord backgroundOf(const QWidget* widget);

}  // namespace quarvo::ui
