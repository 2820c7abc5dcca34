#pragma once
// The handover report as a PDF document: A4, black on white, the font
// embedded and every text selectable. Needs a Qt Gui application (any
// platform plugin, offscreen included), never a display.

#include <QByteArray>

#include "report/handover_contents.h"

namespace quarvo::report {

// Cover (facility, times, installer, counts, what "verified" means) with the
// programmed values; every room with its outcome, the exceptions and the
// lines to sign; technical details last.
QByteArray handoverReportPdf(const HandoverContents& contents);

}  // namespace quarvo::report
