#pragma once
// A port with nothing on the line: it opens when asked, nothing ever arrives,
// and what is written goes nowhere. For tests where only "is it open" (and
// how often it was closed) matters.

#include <string>

#include "core/platform/serial_port.h"

namespace quarvo::test {

class SilentPort : public SerialPort {
  public:
    void setPortNumber(int) override {}
    void setSettings(const std::string&) override {}
    void open() override { open_ = true; }
    void close() override {
        open_ = false;
        ++closes;
    }
    bool isOpen() const override { return open_; }
    PortOpenError lastOpenError() const override { return {}; }
    int waiting() override { return 0; }
    void discardInput() override {}
    std::string read(std::size_t) override { return {}; }
    std::string readAll() override { return {}; }
    void write(const std::string&) override {}

    int closes = 0;

  private:
    bool open_ = false;
};

}  // namespace quarvo::test
