#include "qt_platform/line_settings.h"

#include <QString>
#include <QStringList>

namespace quarvo::qt_platform {

namespace {

QSerialPort::Parity parityOf(const QString& letter) {
    const QString p = letter.trimmed().toUpper();
    if (p == "E") return QSerialPort::EvenParity;
    if (p == "O") return QSerialPort::OddParity;
    if (p == "M") return QSerialPort::MarkParity;
    if (p == "S") return QSerialPort::SpaceParity;
    return QSerialPort::NoParity;
}

QSerialPort::StopBits stopBitsOf(const QString& text) {
    const QString s = text.trimmed();
    if (s == "2") return QSerialPort::TwoStop;
    if (s == "1.5") return QSerialPort::OneAndHalfStop;
    return QSerialPort::OneStop;
}

QSerialPort::DataBits dataBitsOf(const QString& text) {
    switch (text.trimmed().toInt()) {
        case 5:
            return QSerialPort::Data5;
        case 6:
            return QSerialPort::Data6;
        case 7:
            return QSerialPort::Data7;
        default:
            return QSerialPort::Data8;
    }
}

}  // namespace

LineSettings parseLineSettings(const std::string& text, const LineSettings& current) {
    const QStringList parts = QString::fromStdString(text).split(',');
    if (parts.size() != 4) return current;
    LineSettings settings = current;
    bool ok = false;
    const int baud = parts[0].trimmed().toInt(&ok);
    if (ok && baud > 0) settings.baud = baud;
    settings.parity = parityOf(parts[1]);
    settings.dataBits = dataBitsOf(parts[2]);
    settings.stopBits = stopBitsOf(parts[3]);
    return settings;
}

void applyLineSettings(QSerialPort& port, const LineSettings& settings) {
    port.setBaudRate(settings.baud);
    port.setParity(settings.parity);
    port.setDataBits(settings.dataBits);
    port.setStopBits(settings.stopBits);
}

}  // namespace quarvo::qt_platform
