#pragma once
// Makes the painted widgets readable by assistive technologies: installs the
// factory that Qt asks for their accessible interfaces the first time a
// screen reader (or a test) looks at one. Nothing is built before that.

namespace quarvo::ui {

// Call it before the first painted widget is made: Qt asks for a widget's
// interface as soon as the widget reports a change (a name given, say) and
// keeps the first answer. Safe to call more than once.
void installAccessibleWidgets();

}  // namespace quarvo::ui
