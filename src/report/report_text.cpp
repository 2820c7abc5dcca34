#include "report/report_text.h"

#include "core/text/windows1252.h"
#include "files/common/text_encoding.h"

namespace quarvo::report {

namespace {

// Blanks and control characters at the end dropped (the unit pads its
// records); a CR LF inside shown as a pilcrow, any other control character
// as a middle dot.
QString visible(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= 32) --end;
    QString shown;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = text[i].unicode();
        if (c == '\r' && i + 1 < end && text[i + 1] == u'\n') {
            shown += QChar(0x00B6);
            ++i;
        } else if (c < 32 || c == 0x7F || (c >= 0x80 && c < 0xA0)) {
            shown += QChar(0x00B7);
        } else {
            shown += QChar(c);
        }
    }
    return shown;
}

}  // namespace

QString fromUnitBytes(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text +=
            QChar(static_cast<char16_t>(windows1252Character(static_cast<unsigned char>(byte))));
    return visible(text);
}

QString fromJournalCell(std::string_view cell) {
    if (!isUtf8(cell)) return fromUnitBytes(cell);
    return visible(QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())));
}

}  // namespace quarvo::report
