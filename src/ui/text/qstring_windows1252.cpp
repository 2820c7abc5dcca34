/*
 * Converts between QString and Windows-1252 bytes one character per byte, relying on the core
 * functions for both directions; toWindows1252 writes '?' for any character the core gives no
 * byte, and representable reports that case in advance.
 */
#include "ui/text/qstring_windows1252.h"

#include "core/text/windows1252.h"

namespace quarvo::ui {

namespace {

int byteOf(QChar c) {
    return windows1252ByteOf(c.unicode());
}

}  // namespace

QString fromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char b : bytes) {
        // Every Windows-1252 character lies in the Basic Multilingual Plane.
        text.append(
            QChar(static_cast<char16_t>(windows1252Character(static_cast<unsigned char>(b)))));
    }
    return text;
}

std::string toWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        const int byte = byteOf(c);
        bytes.push_back(static_cast<char>(byte < 0 ? '?' : byte));
    }
    return bytes;
}

bool representable(QChar c) {
    return byteOf(c) >= 0;
}

// Stops at the first character with no byte; an empty text counts as representable.
bool representable(const QString& text) {
    for (QChar c : text)
        if (!representable(c)) return false;
    return true;
}

}  // namespace quarvo::ui
