/*
 * Keeps the line-trace choice as one boolean in the program's settings, false until set, and shows
 * it as a check box that reads the setting once when made and writes it back on every toggle.
 */
#include "ui/port_window/line_trace_choice.h"

#include "files/common/utf8_path.h"
#include "files/trace/trace_file.h"
#include "qt_platform/program_settings.h"
#include "ui/port_window/plain_tooltip.h"

namespace quarvo::ui {

namespace {

const QString kKey = QStringLiteral("Traces/KeepLineTrace");

}  // namespace

bool keepLineTraces() {
    return qt_platform::programSettings()->value(kKey, false).toBool();
}

void setKeepLineTraces(bool keep) {
    qt_platform::programSettings()->setValue(kKey, keep);
}

LineTraceChoice::LineTraceChoice(QWidget* parent)
    : QCheckBox(QStringLiteral("Keep a line trace"), parent) {
    setObjectName(QStringLiteral("ChkKeepLineTrace"));
    setChecked(keepLineTraces());
    // An empty folder name falls back to the words "the traces folder"; the whole tooltip is
    // escaped, so a path holding angle brackets shows as written.
    const QString folder = QString::fromStdString(utf8FromPath(tracesFolder()));
    // Plain text: the folder comes from the environment.
    setToolTip(plainToolTip(
        QStringLiteral("Each READ and STORE keeps what crossed the line, with times, in\n") +
        (folder.isEmpty() ? QStringLiteral("the traces folder") : folder) +
        QStringLiteral("\nfor support. A trace holds the unit's settings, phone numbers included:\n"
                       "it is yours to share. A trace never stops an operation.")));
    connect(this, &QCheckBox::toggled, this, [](bool on) { setKeepLineTraces(on); });
}

}  // namespace quarvo::ui
