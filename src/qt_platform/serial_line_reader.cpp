#include "qt_platform/serial_line_reader.h"

#include <QFileInfo>
#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <thread>

#include "qt_platform/port_lock.h"

#ifndef _WIN32
#include <sys/ioctl.h>
#endif

namespace quarvo::qt_platform {

namespace {

using std::chrono::steady_clock;

// Bytes still in the driver's output queue, or 0 where that cannot be asked.
qint64 bytesInDriver([[maybe_unused]] qintptr handle) {
#ifdef _WIN32
    return 0;
#else
    int queued = 0;
    if (::ioctl(static_cast<int>(handle), TIOCOUTQ, &queued) != 0) return 0;
    return queued;
#endif
}

// Qt's own error text after a hang-up is often a stale errno ("Inappropriate
// ioctl for device"), so the kind of error speaks instead.
std::string lossReason(QSerialPort::SerialPortError error) {
    return error == QSerialPort::ResourceError
               ? "the device was removed or stopped working"
               : "the line was hung up or the device stopped answering";
}

}  // namespace

void SerialLineReader::start() {
    port_ = std::make_unique<QSerialPort>();
    port_->setReadBufferSize(0);  // read as it comes; the inbox bounds what is kept
    connect(port_.get(), &QSerialPort::readyRead, this, [this] { onReadyRead(); });
    connect(port_.get(), &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { onError(error); });
}

void SerialLineReader::stop() {
    close();
    port_.reset();
}

PortOpenError SerialLineReader::open(const std::string& device, const LineSettings& settings) {
    if (port_->isOpen()) return {};
    device_ = device;
    port_->setPortName(QString::fromStdString(device));
    applyLineSettings(*port_, settings);
    if (!port_->open(QIODevice::ReadWrite)) return classifyOpenError(device);

    if (lockPort(port_->handle()) == PortLock::HeldByAnother) {
        port_->close();
        return {PortOpenError::Kind::Busy, device, "it is in use by another program"};
    }
    inbox_.opened();
    return {};
}

PortOpenError SerialLineReader::classifyOpenError(const std::string& device) const {
    PortOpenError e;
    e.device = device;
    e.reason = port_->errorString().toStdString();
    const QFileInfo file(QString::fromStdString(device));
    switch (port_->error()) {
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

void SerialLineReader::close() {
    if (!port_ || !port_->isOpen()) return;
    drainOutput();
    port_->close();
    inbox_.closed();
}

// The store closes the port right after its last record: let the bytes
// already written leave first, so that record is never cut short, but never
// wait longer than their time on the line plus a margin.
void SerialLineReader::drainOutput() {
    const qint64 pending = port_->bytesToWrite() + bytesInDriver(port_->handle());
    if (pending == 0) return;
    const auto bitsPerByte = 10;  // start, 8 data, stop
    const auto lineTime = std::chrono::microseconds(pending * bitsPerByte * 1'000'000 /
                                                    std::max<qint32>(port_->baudRate(), 1));
    const auto deadline = steady_clock::now() + lineTime + std::chrono::milliseconds(100);

    while (port_->bytesToWrite() > 0 && steady_clock::now() < deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
        if (!port_->waitForBytesWritten(static_cast<int>(std::max<qint64>(left.count(), 1)))) break;
    }
    while (bytesInDriver(port_->handle()) > 0 && steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void SerialLineReader::write(const QByteArray& bytes) {
    if (port_->isOpen()) port_->write(bytes);
}

void SerialLineReader::onReadyRead() {
    const auto at = steady_clock::now();
    const QByteArray bytes = port_->readAll();
    inbox_.arrive(at, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// A dead line (adapter pulled, hang-up) reports read or resource errors on
// every turn of the event loop: close it and say why, so the waits end by
// their "port found closed" path and the operation can tell the installer.
void SerialLineReader::onError(QSerialPort::SerialPortError error) {
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError) return;
    const std::string reason = lossReason(error);
    // Closed from the event loop, not inside Qt's own notifier callback.
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            if (!port_->isOpen()) return;
            port_->close();
            inbox_.closed(LineLoss{device_, reason});
        },
        Qt::QueuedConnection);
}

}  // namespace quarvo::qt_platform
