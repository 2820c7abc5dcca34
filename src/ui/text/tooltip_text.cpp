#include "ui/text/tooltip_text.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

namespace quarvo::ui {

QString toolTipAsPlainText(const QString& tip) {
    // Qt shows a tooltip as markup only when it looks like markup; the
    // designed tips carry none and are spoken blanks and all.
    if (!Qt::mightBeRichText(tip)) return tip;
    QString plain = QTextDocumentFragment::fromHtml(tip).toPlainText();
    plain.replace(QChar::Nbsp, QChar(' '));
    return plain;
}

}  // namespace quarvo::ui
