/*
 * Implements SerialPort on the window's thread from a LineDriver that owns the device and a
 * LineInbox that the driver's reader fills. Opening, writing and closing go to the driver; open
 * state, counts and reads come from the inbox. Each step is told to the recorder when one is set.
 * A hold pins the device name across reopens.
 */
#include "qt_platform/native_serial_port.h"

#include <QMetaObject>

#include "core/link/port_device.h"

namespace quarvo::qt_platform {

// The wake callback posts a queued call to wakeTarget_, declared before inbox_, so woken() runs on
// the window's thread. driver_ is built last because it takes the inbox by reference.
NativeSerialPort::NativeSerialPort()
    : inbox_([this] {
          QMetaObject::invokeMethod(
              &wakeTarget_, [this] { inbox_.woken(); }, Qt::QueuedConnection);
      }),
      driver_(makeLineDriver(inbox_)) {}

// The driver closes the line as it goes, before the inbox it reports to.
NativeSerialPort::~NativeSerialPort() = default;

void NativeSerialPort::setPortNumber(int portNumber) {
    portNumber_ = portNumber;
}

void NativeSerialPort::setSettings(const std::string& settings) {
    settings_ = parseLineSettings(settings, settings_);
}

void NativeSerialPort::open() {
    if (isOpen()) return;
    // While held, a reopen uses the pinned device, not the one the port number names now.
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

void NativeSerialPort::holdDevice() {
    // The first hold while open pins the opened device. A first hold while closed pins it at the
    // next successful open. Holds nest.
    if (holds_++ == 0 && isOpen()) heldDevice_ = openedDevice_;
}

void NativeSerialPort::releaseDevice() {
    // Only the last release unpins; releases beyond the holds are ignored.
    if (holds_ > 0 && --holds_ == 0) heldDevice_.reset();
}

void NativeSerialPort::close() {
    // Read before closing, so Closed is recorded only for a line that was open.
    const bool wasOpen = isOpen();
    driver_->close();
    if (recorder_ && wasOpen)
        recorder_->record(TraceEvent::Kind::Closed, LineRecorder::Clock::now(), {});
}

// The port records Opened, OpenFailed, Closed and Sent itself. The inbox records Received and Lost
// under its lock.
void NativeSerialPort::setRecorder(LineRecorder* recorder) {
    recorder_ = recorder;
    inbox_.setRecorder(recorder);
}

bool NativeSerialPort::isOpen() const {
    return inbox_.isOpen();
}

PortOpenError NativeSerialPort::lastOpenError() const {
    return lastOpenError_;
}

int NativeSerialPort::waiting() {
    // Pulls what the device holds first, so fresh bytes are stamped and counted.
    driver_->readNow();
    return inbox_.look();
}

// What the device holds has arrived too: a flush drops it with the rest.
void NativeSerialPort::discardInput() {
    driver_->readNow();
    driver_->purgeInput();
    inbox_.discard();
}

std::string NativeSerialPort::read(std::size_t count) {
    return inbox_.take(count);
}

std::string NativeSerialPort::readAll() {
    return inbox_.takeAll();
}

void NativeSerialPort::write(const std::string& bytes) {
    // Writes to a closed port are dropped unrecorded. Sent is stamped when the bytes are handed
    // over, not when they leave.
    if (!isOpen()) return;
    if (recorder_) recorder_->record(TraceEvent::Kind::Sent, LineRecorder::Clock::now(), bytes);
    driver_->write(bytes);
}

std::optional<std::chrono::steady_clock::time_point> NativeSerialPort::unseenInputSince() const {
    return inbox_.unseenSince();
}

std::optional<LineLoss> NativeSerialPort::takeLineLoss() {
    return inbox_.takeLoss();
}

}  // namespace quarvo::qt_platform
