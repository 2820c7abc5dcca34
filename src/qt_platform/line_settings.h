#pragma once
// The port's line settings from the link's settings text, "9600,N,8,1"
// (baud, parity letter, data bits, stop bits).

#include <QSerialPort>
#include <string>

namespace quarvo::qt_platform {

struct LineSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// A text that is not four comma-separated parts leaves `current` unchanged;
// a part that cannot be read takes its default.
LineSettings parseLineSettings(const std::string& text, const LineSettings& current);

void applyLineSettings(QSerialPort& port, const LineSettings& settings);

}  // namespace quarvo::qt_platform
