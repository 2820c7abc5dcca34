#pragma once
// The serial device on a thread of its own. It only opens, closes, writes and
// reads; each burst of bytes is stamped with the moment it arrived and handed
// to the LineInbox, so a stall of the window's thread cannot change what the
// link sees. The QSerialPort lives and dies on this thread; the window's
// thread reaches it only through the queued calls of QtSerialPort.

#include <QObject>
#include <QSerialPort>
#include <memory>
#include <string>

#include "core/platform/serial_port.h"
#include "qt_platform/line_inbox.h"
#include "qt_platform/line_settings.h"

namespace quarvo::qt_platform {

class SerialLineReader : public QObject {
  public:
    explicit SerialLineReader(LineInbox& inbox) : inbox_(inbox) {}

    // All of these run on the reader thread.
    void start();  // creates the port
    void stop();   // closes and destroys it
    PortOpenError open(const std::string& device, const LineSettings& settings);
    // Lets what was written leave first (see drainOutput), then closes.
    void close();
    void write(const QByteArray& bytes);

  private:
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);
    PortOpenError classifyOpenError(const std::string& device) const;
    void drainOutput();

    LineInbox& inbox_;
    std::unique_ptr<QSerialPort> port_;
    std::string device_;
};

}  // namespace quarvo::qt_platform
