#pragma once
// The serial port the link uses, seen from the window's thread through
// SerialPort: the system's own serial device, which a LineDriver reads on a
// thread of its own through the system's own calls, with no event loop
// between the device and the arrival stamps (docs/timing-model.md).
//
// COMn is opened as the device quarvo::portDevice(n) names on this system.
// What arrives is stamped on the reader thread and kept in a LineInbox, in
// order, until the link takes it by count (see ArrivalBuffer and
// docs/timing-model.md). Arriving bytes wake the window's thread, so a wait
// between poll turns ends as soon as the unit answers.
//
// Writes are handed to the driver without waiting; a close lets them
// leave first. A line that dies closes the port and keeps the reason until
// an operation takes it. A device another program holds is refused as busy.

#include <QObject>
#include <memory>
#include <optional>
#include <string>

#include "core/platform/serial_port.h"
#include "core/trace/line_recorder.h"
#include "qt_platform/line_driver.h"
#include "qt_platform/line_inbox.h"
#include "qt_platform/line_settings.h"

namespace quarvo::qt_platform {

class NativeSerialPort : public quarvo::SerialPort {
  public:
    NativeSerialPort();
    ~NativeSerialPort() override;
    NativeSerialPort(const NativeSerialPort&) = delete;
    NativeSerialPort& operator=(const NativeSerialPort&) = delete;

    void setPortNumber(int portNumber) override;
    void setSettings(const std::string& settings) override;

    void open() override;
    void close() override;
    bool isOpen() const override;
    PortOpenError lastOpenError() const override;

    int waiting() override;
    void discardInput() override;
    std::string read(std::size_t count) override;
    std::string readAll() override;
    void write(const std::string& bytes) override;
    std::optional<std::chrono::steady_clock::time_point> unseenInputSince() const override;
    std::optional<LineLoss> takeLineLoss() override;
    void holdDevice() override;
    void releaseDevice() override;

    // A line trace of what crosses the line from now on (both directions,
    // opening, closing, a lost line); null stops it. The recorder must
    // outlive the port or be taken off first.
    void setRecorder(LineRecorder* recorder);

    // Bytes kept for the link right now (bounded, whatever the line sends).
    std::size_t bytesKept() const { return inbox_.kept(); }

  private:
    QObject wakeTarget_;  // lives on the window's thread; wakes it on arrival
    LineInbox inbox_;
    std::unique_ptr<LineDriver> driver_;
    int portNumber_ = 1;
    LineSettings settings_;
    PortOpenError lastOpenError_;
    std::string openedDevice_;  // the device last opened
    int holds_ = 0;
    std::optional<std::string> heldDevice_;  // while held: the one device opened
    LineRecorder* recorder_ = nullptr;       // window's thread only; the inbox keeps its own
};

}  // namespace quarvo::qt_platform
