#include "qt_platform/qt_serial_port.h"

#include <QByteArray>
#include <QMetaObject>
#include <QtGlobal>

#include "core/link/port_device.h"
#include "qt_platform/serial_line_reader.h"

namespace quarvo::ui {

QtSerialPort::QtSerialPort()
    : inbox_([this] {
          QMetaObject::invokeMethod(
              &wakeTarget_, [this] { inbox_.woken(); }, Qt::QueuedConnection);
      }) {
    thread_.setObjectName("serial line");
    // The reader must take each byte as it arrives. Under glib's event loop
    // its reads came late far more often (measured over 25 store-and-read-back
    // cycles: 27 reads of 4 or more bytes at once, some 25-40 ms late, against
    // 2 under Qt's own loop), so threads started from here run Qt's own loop;
    // the window's thread keeps the loop it has.
    qputenv("QT_NO_THREADED_GLIB", "1");
    reader_ = new SerialLineReader(inbox_);
    reader_->moveToThread(&thread_);
    thread_.start(QThread::TimeCriticalPriority);
    onReaderThread([this] { reader_->start(); });
}

QtSerialPort::~QtSerialPort() {
    onReaderThread([this] { reader_->stop(); });
    thread_.quit();
    thread_.wait();
    delete reader_;
}

template <typename Call>
void QtSerialPort::onReaderThread(Call&& call) {
    QMetaObject::invokeMethod(reader_, std::forward<Call>(call), Qt::BlockingQueuedConnection);
}

void QtSerialPort::setPortNumber(int portNumber) {
    portNumber_ = portNumber;
}

void QtSerialPort::setSettings(const std::string& settings) {
    settings_ = parseLineSettings(settings, settings_);
}

// The driver's buffer is read as it fills (see LineInbox), so there is no
// receive buffer to size.
void QtSerialPort::setReceiveBufferSize(int) {}

void QtSerialPort::open() {
    if (isOpen()) return;
    const std::string device = portDevice(portNumber_).device;
    onReaderThread([&] { lastOpenError_ = reader_->open(device, settings_); });
}

void QtSerialPort::close() {
    onReaderThread([this] { reader_->close(); });
}

bool QtSerialPort::isOpen() const {
    return inbox_.isOpen();
}

PortOpenError QtSerialPort::lastOpenError() const {
    return lastOpenError_;
}

int QtSerialPort::waiting() {
    return inbox_.look();
}

void QtSerialPort::discardInput() {
    inbox_.discard();
}

std::string QtSerialPort::readAll() {
    return inbox_.take();
}

void QtSerialPort::write(const std::string& bytes) {
    if (!isOpen()) return;
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QMetaObject::invokeMethod(
        reader_, [this, data] { reader_->write(data); }, Qt::QueuedConnection);
    inbox_.catchUp();  // the PC acted now: what arrived before is all in view
}

std::optional<std::chrono::steady_clock::time_point> QtSerialPort::unseenInputSince() const {
    return inbox_.unseenSince();
}

std::optional<LineLoss> QtSerialPort::takeLineLoss() {
    return inbox_.takeLoss();
}

}  // namespace quarvo::ui
