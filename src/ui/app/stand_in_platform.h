#pragma once
// Stand-ins for the Qt serial port and event pump until those land: a port
// that never opens (it says so), and a pump that runs pending events and
// sleeps briefly between turns.
// TODO(integration): replace with QtSerialPort and QtEventPump.

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>

#include "platform/event_pump.h"
#include "platform/serial_port.h"

namespace quarvo::ui {

class StandInSerialPort : public SerialPort {
  public:
    void setPortNumber(int portNumber) override { portNumber_ = portNumber; }
    void setSettings(const std::string&) override {}
    void setReceiveBufferSize(int) override {}
    void open() override {
        error_ = {PortOpenError::Kind::Other, "COM" + std::to_string(portNumber_),
                  "this build has no serial port support"};
    }
    void close() override {}
    bool isOpen() const override { return false; }
    PortOpenError lastOpenError() const override { return error_; }
    int waiting() const override { return 0; }
    void discardInput() override {}
    std::string readAll() override { return {}; }
    void write(const std::string&) override {}

  private:
    int portNumber_ = 1;
    PortOpenError error_;
};

class StandInEventPump : public EventPump {
  public:
    void runPending() override { QCoreApplication::processEvents(); }
    std::chrono::nanoseconds waitForActivity(std::chrono::nanoseconds longest) override {
        const auto wait = std::min<std::chrono::nanoseconds>(longest, std::chrono::milliseconds(1));
        QThread::usleep(static_cast<unsigned long>(
            std::chrono::duration_cast<std::chrono::microseconds>(wait).count()));
        return wait;
    }
};

}  // namespace quarvo::ui
