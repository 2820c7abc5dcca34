#pragma once
// The line through Qt's QSerialPort: a SerialLineReader that owns the port on
// a QThread of its own, reached with queued calls. Used where the system has
// no native driver here (Windows), and testable on every system.

#include <QThread>

#include "qt_platform/line_driver.h"

namespace quarvo::qt_platform {

class SerialLineReader;

class QSerialPortLine : public LineDriver {
  public:
    explicit QSerialPortLine(LineInbox& inbox);
    ~QSerialPortLine() override;
    QSerialPortLine(const QSerialPortLine&) = delete;
    QSerialPortLine& operator=(const QSerialPortLine&) = delete;

    PortOpenError open(const std::string& device, const LineSettings& settings) override;
    void close() override;
    void write(const std::string& bytes) override;

  private:
    // Runs `call` on the reader thread and waits for it.
    template <typename Call>
    void onReaderThread(Call&& call);

    QThread thread_;
    SerialLineReader* reader_ = nullptr;
};

}  // namespace quarvo::qt_platform
