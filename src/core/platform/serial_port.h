#pragma once
// What the link needs of the serial port. Bytes in, bytes out, no text mode.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace quarvo {

// Why an open failed, for a message that tells the installer what to do.
struct PortOpenError {
    enum class Kind { None, NotFound, Busy, PermissionDenied, Other };
    Kind kind = Kind::None;
    std::string device;  // e.g. "/dev/ttyS0" or "COM1"
    std::string reason;  // the system's own words
};

// Why an open port closed by itself: the line was lost (adapter pulled, unit
// gone). A port closed on purpose has no loss.
struct LineLoss {
    std::string device;  // e.g. "/dev/ttyUSB0"
    std::string reason;  // what the system said, e.g. "the device was removed"
};

class SerialPort {
  public:
    virtual ~SerialPort() = default;

    virtual void setPortNumber(int portNumber) = 0;             // 1 = COM1 ...
    virtual void setSettings(const std::string& settings) = 0;  // "9600,N,8,1"
    // No receive buffer size to set: a port keeps what arrives, in order,
    // until the link takes it, bounded only against a line that floods. A
    // buffer of a record's size or two would lose records that arrive in
    // one batch from a USB adapter or during a stalled window.

    // Opens with the settings given; on failure the port stays closed and
    // lastOpenError() says why.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual PortOpenError lastOpenError() const = 0;

    // One look at the line: the characters waiting now, in the order they
    // arrived. A port that reads on a thread of its own also reads the
    // device itself here, so a reader thread kept waiting for a processor
    // delays nothing (docs/timing-model.md).
    virtual int waiting() = 0;
    // Drops every character that has arrived, the device's own buffer included.
    virtual void discardInput() = 0;
    // Up to `count` of the characters waiting, the oldest first; the rest
    // stay waiting. Records are taken this way, 10 characters each, so a
    // batch that holds the end of one record and the start of the next
    // splits where the unit's records do.
    virtual std::string read(std::size_t count) = 0;
    virtual std::string readAll() = 0;  // every character waiting now
    virtual void write(const std::string& bytes) = 0;

    // When input has arrived that no look has reached yet, the moment the
    // first of it arrived: the next look shows more, so a waiting loop should
    // not sleep before it, and a wait that outlasted that moment (the window's
    // thread stalled) counts only up to it.
    virtual std::optional<std::chrono::steady_clock::time_point> unseenInputSince() const {
        return std::nullopt;
    }

    // The loss that closed the port since the last call, if any; forgotten
    // once taken, so an operation reports it once.
    virtual std::optional<LineLoss> takeLineLoss() { return std::nullopt; }

    // While a hold lasts, every open goes to the device the port has open,
    // or first opens, in it: one operation talks to one unit, even where
    // COMn comes to name another device on the way (a second adapter
    // plugged in, a link changed). A held device that is gone fails to
    // open; no other is tried. Holds nest.
    virtual void holdDevice() {}
    virtual void releaseDevice() {}
};

// Holds the port's device for as long as it lives.
class DeviceHold {
  public:
    explicit DeviceHold(SerialPort& port) : port_(port) { port_.holdDevice(); }
    ~DeviceHold() { port_.releaseDevice(); }
    DeviceHold(const DeviceHold&) = delete;
    DeviceHold& operator=(const DeviceHold&) = delete;

  private:
    SerialPort& port_;
};

}  // namespace quarvo
