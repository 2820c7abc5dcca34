#pragma once
// What the link needs of the serial port. Bytes in, bytes out, no text mode.

#include <string>

namespace quarvo {

// Why an open failed, for a message that tells the installer what to do.
struct PortOpenError {
    enum class Kind { None, NotFound, Busy, PermissionDenied, Other };
    Kind kind = Kind::None;
    std::string device;  // e.g. "/dev/ttyS0" or "COM1"
    std::string reason;  // the system's own words
};

class SerialPort {
  public:
    virtual ~SerialPort() = default;

    virtual void setPortNumber(int portNumber) = 0;             // 1 = COM1 ...
    virtual void setSettings(const std::string& settings) = 0;  // "9600,N,8,1"
    virtual void setReceiveBufferSize(int characters) = 0;

    // Opens with the settings given; on failure the port stays closed and
    // lastOpenError() says why.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual PortOpenError lastOpenError() const = 0;

    virtual int waiting() const = 0;  // characters in the receive buffer
    virtual void discardInput() = 0;
    virtual std::string readAll() = 0;  // every character waiting now
    virtual void write(const std::string& bytes) = 0;
};

}  // namespace quarvo
