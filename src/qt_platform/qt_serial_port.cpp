/*
 * Implements SerialPort over a LineDriver from makeLineDriver and the LineInbox it reports to. The
 * driver opens, writes and purges, while counts, reads and loss reports come from the inbox.
 * Device holds pin the path a port was opened at, so a reopen uses that same path. An optional
 * LineRecorder logs opens, failures, closes and sent bytes.
 */
#include "qt_platform/qt_serial_port.h"

#include <QMetaObject>

#include "core/link/port_device.h"

namespace quarvo::qt_platform {

QtSerialPort::QtSerialPort()
    : inbox_([this] {
          // The callback only queues; woken() runs later in the event loop of wakeTarget_'s
          // thread, not on the thread that raised the wake.
          QMetaObject::invokeMethod(
              &wakeTarget_, [this] { inbox_.woken(); }, Qt::QueuedConnection);
      }),
      driver_(makeLineDriver(inbox_)) {}

// The driver closes the line as it goes, before the inbox it reports to.
QtSerialPort::~QtSerialPort() = default;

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
    // While a device is held, a reopen uses the held path, whatever portDevice now maps the number
    // to.
    const std::string device = heldDevice_ ? *heldDevice_ : portDevice(portNumber_).device;
    lastOpenError_ = driver_->open(device, settings_);
    if (lastOpenError_.kind == PortOpenError::Kind::None) {
        openedDevice_ = device;
        if (holds_ > 0) heldDevice_ = device;
    }
    if (!recorder_) return;
    if (lastOpenError_.kind == PortOpenError::Kind::None)
        recorder_->record(TraceEvent::Kind::Opened, LineRecorder::Clock::now(), device);
    else
        recorder_->record(TraceEvent::Kind::OpenFailed, LineRecorder::Clock::now(),
                          device + ": " + lastOpenError_.reason);
}

void QtSerialPort::holdDevice() {
    // Holds are counted, and only the first one records the device. If the port is closed at that
    // moment, the next successful open records it instead.
    if (holds_++ == 0 && isOpen()) heldDevice_ = openedDevice_;
}

void QtSerialPort::releaseDevice() {
    // An unmatched release is ignored; the held path is forgotten only when the count returns to
    // zero.
    if (holds_ > 0 && --holds_ == 0) heldDevice_.reset();
}

void QtSerialPort::close() {
    // This is read before closing, so closing a port that is already closed records nothing.
    const bool wasOpen = isOpen();
    driver_->close();
    if (recorder_ && wasOpen)
        recorder_->record(TraceEvent::Kind::Closed, LineRecorder::Clock::now(), {});
}

void QtSerialPort::setRecorder(LineRecorder* recorder) {
    recorder_ = recorder;
    inbox_.setRecorder(recorder);
}

bool QtSerialPort::isOpen() const {
    return inbox_.isOpen();
}

PortOpenError QtSerialPort::lastOpenError() const {
    return lastOpenError_;
}

int QtSerialPort::waiting() {
    // readNow comes first so that the count from the inbox covers what the driver can hand over
    // now.
    driver_->readNow();
    return inbox_.look();
}

// What the device holds has arrived too: a flush drops it with the rest.
void QtSerialPort::discardInput() {
    driver_->readNow();
    driver_->purgeInput();
    inbox_.discard();
}

std::string QtSerialPort::read(std::size_t count) {
    return inbox_.take(count);
}

std::string QtSerialPort::readAll() {
    return inbox_.takeAll();
}

void QtSerialPort::write(const std::string& bytes) {
    if (!isOpen()) return;
    if (recorder_) recorder_->record(TraceEvent::Kind::Sent, LineRecorder::Clock::now(), bytes);
    driver_->write(bytes);
}

std::optional<std::chrono::steady_clock::time_point> QtSerialPort::unseenInputSince() const {
    return inbox_.unseenSince();
}

std::optional<LineLoss> QtSerialPort::takeLineLoss() {
    return inbox_.takeLoss();
}

}  // namespace quarvo::qt_platform
