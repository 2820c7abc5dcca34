#pragma once
// The serial port the link uses: QSerialPort on a reader thread of its own
// (SerialLineReader), seen from the window's thread through SerialPort.
//
// COMn is opened as the device quarvo::portDevice(n) names on this system.
// What arrives is stamped on the reader thread and kept in a LineInbox, so
// "waiting", "take all" and "flush" mean what they would on a PC whose window
// never stalled (see ArrivalBuffer). Arriving bytes wake the window's thread,
// so a wait between poll turns ends as soon as the unit answers.
//
// Writes are handed to the reader thread without waiting; a close lets them
// leave first. A line that dies closes the port and keeps the reason until
// an operation takes it. A device another program holds is refused as busy.

#include <QObject>
#include <QThread>
#include <string>

#include "core/platform/serial_port.h"
#include "qt_platform/line_inbox.h"
#include "qt_platform/line_settings.h"

namespace quarvo::ui {

class SerialLineReader;

class QtSerialPort : public quarvo::SerialPort {
  public:
    QtSerialPort();
    ~QtSerialPort() override;
    QtSerialPort(const QtSerialPort&) = delete;
    QtSerialPort& operator=(const QtSerialPort&) = delete;

    void setPortNumber(int portNumber) override;
    void setSettings(const std::string& settings) override;
    void setReceiveBufferSize(int characters) override;

    void open() override;
    void close() override;
    bool isOpen() const override;
    PortOpenError lastOpenError() const override;

    int waiting() override;
    void discardInput() override;
    std::string readAll() override;
    void write(const std::string& bytes) override;
    std::optional<std::chrono::steady_clock::time_point> unseenInputSince() const override;
    std::optional<LineLoss> takeLineLoss() override;

    // Bytes kept for the link right now (bounded, whatever the line sends).
    std::size_t bytesKept() const { return inbox_.kept(); }

  private:
    // Runs `call` on the reader thread and waits for it.
    template <typename Call>
    void onReaderThread(Call&& call);

    QObject wakeTarget_;  // lives on the window's thread; wakes it on arrival
    LineInbox inbox_;
    QThread thread_;
    SerialLineReader* reader_ = nullptr;
    int portNumber_ = 1;
    LineSettings settings_;
    PortOpenError lastOpenError_;
};

}  // namespace quarvo::ui
