/*
 * Drives a QSerialPort for the core's serial interface. The port number and settings are only
 * stored or applied to port_. open() turns the COM number into a device name through portDevice,
 * opens it for reading and writing, and records a classified error when that fails. Reads, writes
 * and queries on a closed port do nothing or return empty or zero. An errorOccurred connection
 * made in the constructor closes the port from the event loop after read or resource errors.
 */
#include "platform/qt_serial_port.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include "link/port_device.h"

namespace quarvo::ui {

namespace {

// Case and surrounding spaces are ignored. Any other letter, "N" or empty among them, means no
// parity.
QSerialPort::Parity parityOf(const QString& letter) {
    const QString p = letter.trimmed().toUpper();
    if (p == "E") return QSerialPort::EvenParity;
    if (p == "O") return QSerialPort::OddParity;
    if (p == "M") return QSerialPort::MarkParity;
    if (p == "S") return QSerialPort::SpaceParity;
    return QSerialPort::NoParity;
}

// Only "2" and "1.5" are recognised; anything else means one stop bit.
QSerialPort::StopBits stopBitsOf(const QString& text) {
    const QString s = text.trimmed();
    if (s == "2") return QSerialPort::TwoStop;
    if (s == "1.5") return QSerialPort::OneAndHalfStop;
    return QSerialPort::OneStop;
}

QSerialPort::DataBits dataBitsOf(const QString& text) {
    // toInt gives 0 for text that is not a number, so unreadable or unlisted values all give 8
    // data bits.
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

QtSerialPort::QtSerialPort() {
    // The port itself is the context, so the connection ends with the port.
    QObject::connect(&port_, &QSerialPort::errorOccurred, &port_,
                     [this](QSerialPort::SerialPortError error) { onError(error); });
}

void QtSerialPort::setPortNumber(int portNumber) {
    portNumber_ = portNumber;
}

// "baud,parity,data bits,stop bits", e.g. "9600,N,8,1".
void QtSerialPort::setSettings(const std::string& settings) {
    const QStringList parts = QString::fromStdString(settings).split(',');
    // A string without exactly four comma-separated parts changes nothing.
    if (parts.size() != 4) return;
    bool ok = false;
    const int baud = parts[0].trimmed().toInt(&ok);
    // A bad or non-positive baud keeps the previous rate while the other three fields still apply.
    // For example, "abc,E,7,2" keeps the baud and sets even parity, 7 data bits and two stop bits.
    if (ok && baud > 0) port_.setBaudRate(baud);
    port_.setParity(parityOf(parts[1]));
    port_.setDataBits(dataBitsOf(parts[2]));
    port_.setStopBits(stopBitsOf(parts[3]));
}

void QtSerialPort::setReceiveBufferSize(int characters) {
    receiveBufferSize_ = characters;
}

void QtSerialPort::open() {
    // An open port keeps its device and its last error, so a new port number takes effect only
    // after close().
    if (port_.isOpen()) return;
    const std::string device = portDevice(portNumber_).device;
    port_.setPortName(QString::fromStdString(device));
    port_.setReadBufferSize(0);  // unlimited: see the header
    if (port_.open(QIODevice::ReadWrite)) {
        lastOpenError_ = {};
        return;
    }
    lastOpenError_ = classify(device);
}

// Must run right after the failed open, while error() and errorString() still describe that
// failure. Any error other than the two listed is NotFound when the device file is missing and
// Other when it exists.
PortOpenError QtSerialPort::classify(const std::string& device) const {
    PortOpenError e;
    e.device = device;
    e.reason = port_.errorString().toStdString();
    const QFileInfo file(QString::fromStdString(device));
    switch (port_.error()) {
        case QSerialPort::DeviceNotFoundError:
            e.kind = PortOpenError::Kind::NotFound;
            break;
        case QSerialPort::PermissionError:
            // Qt reports a port locked by another program as a permission
            // error too; a device we may read and write is busy, not forbidden.
            if (file.exists() && file.isReadable() && file.isWritable()) {
                e.kind = PortOpenError::Kind::Busy;
            } else {
                e.kind = PortOpenError::Kind::PermissionDenied;
                // The group is named only when the file reports one.
                if (!file.group().isEmpty())
                    e.reason +=
                        " (the device belongs to the group " + file.group().toStdString() + ")";
            }
            break;
        default:
            e.kind = file.exists() ? PortOpenError::Kind::Other : PortOpenError::Kind::NotFound;
            break;
    }
    return e;
}

void QtSerialPort::close() {
    if (port_.isOpen()) port_.close();
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

PortOpenError QtSerialPort::lastOpenError() const {
    return lastOpenError_;
}

int QtSerialPort::waiting() const {
    return port_.isOpen() ? static_cast<int>(port_.bytesAvailable()) : 0;
}

void QtSerialPort::discardInput() {
    if (!port_.isOpen()) return;
    port_.clear(QSerialPort::Input);  // Qt's buffer and the driver's
    port_.readAll();                  // anything Qt still holds
}

std::string QtSerialPort::readAll() {
    if (!port_.isOpen()) return {};
    const QByteArray bytes = port_.readAll();
    // The length is given explicitly, so NUL bytes are kept.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void QtSerialPort::write(const std::string& bytes) {
    if (!port_.isOpen()) return;
    // Bytes written while the port is closed are dropped.
    port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Hand everything to the driver now; what it cannot take yet follows
    // from the event loop.
    while (port_.bytesToWrite() > 0 && port_.flush()) {
    }
}

void QtSerialPort::onError(QSerialPort::SerialPortError error) {
    // Other errors leave the port open.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError) return;
    // Closed from the event loop, not inside Qt's own notifier callback.
    QMetaObject::invokeMethod(
        &port_, [this] { close(); }, Qt::QueuedConnection);
}

}  // namespace quarvo::ui
