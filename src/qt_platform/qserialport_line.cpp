#include "qt_platform/qserialport_line.h"

#include <QByteArray>
#include <QMetaObject>
#include <QtGlobal>

#include "qt_platform/serial_line_reader.h"

namespace quarvo::qt_platform {

QSerialPortLine::QSerialPortLine(LineInbox& inbox) {
    thread_.setObjectName("serial line");
    // The reader must take each byte as it arrives. Under glib's event loop
    // its reads came late far more often (measured over 25 store-and-read-back
    // cycles: 27 reads of 4 or more bytes at once, some 25-40 ms late, against
    // 2 under Qt's own loop), so threads started from here run Qt's own loop;
    // the window's thread keeps the loop it has.
    qputenv("QT_NO_THREADED_GLIB", "1");
    reader_ = new SerialLineReader(inbox);
    reader_->moveToThread(&thread_);
    thread_.start(QThread::TimeCriticalPriority);
    onReaderThread([this] { reader_->start(); });
}

QSerialPortLine::~QSerialPortLine() {
    onReaderThread([this] { reader_->stop(); });
    thread_.quit();
    thread_.wait();
    delete reader_;
}

template <typename Call>
void QSerialPortLine::onReaderThread(Call&& call) {
    QMetaObject::invokeMethod(reader_, std::forward<Call>(call), Qt::BlockingQueuedConnection);
}

PortOpenError QSerialPortLine::open(const std::string& device, const LineSettings& settings) {
    PortOpenError error;
    onReaderThread([&] { error = reader_->open(device, settings); });
    return error;
}

void QSerialPortLine::close() {
    onReaderThread([this] { reader_->close(); });
}

void QSerialPortLine::write(const std::string& bytes) {
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QMetaObject::invokeMethod(
        reader_, [this, data] { reader_->write(data); }, Qt::QueuedConnection);
}

}  // namespace quarvo::qt_platform
