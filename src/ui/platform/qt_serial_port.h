#pragma once
// The serial port over QSerialPort, raw bytes both ways.
//
// COMn is opened as the device quarvo::portDevice(n) names on this system.
// Input is never capped: Qt's read buffer limit would stop reading from the
// line when full (the rest waiting in the driver), so "every character
// waiting" would no longer be every character. The receive buffer size is
// kept only as the setting asked for.
//
// A line that dies (read or resource error, hang-up) is closed, so the
// waiting loops end by their "port found closed" path instead of polling a
// dead line until their budgets run out.

#include <QSerialPort>
#include <string>

#include "platform/serial_port.h"

namespace quarvo::ui {

class QtSerialPort : public quarvo::SerialPort {
  public:
    QtSerialPort();

    void setPortNumber(int portNumber) override;
    void setSettings(const std::string& settings) override;
    void setReceiveBufferSize(int characters) override;

    void open() override;
    void close() override;
    bool isOpen() const override;
    PortOpenError lastOpenError() const override;

    int waiting() const override;
    void discardInput() override;
    std::string readAll() override;
    void write(const std::string& bytes) override;

    int receiveBufferSize() const { return receiveBufferSize_; }

  private:
    void onError(QSerialPort::SerialPortError error);
    PortOpenError classify(const std::string& device) const;

    QSerialPort port_;
    int portNumber_ = 1;
    int receiveBufferSize_ = 0;
    PortOpenError lastOpenError_;
};

}  // namespace quarvo::ui
