/*
 * Turns a COM number's device, and the result of probing it, into the short lines the port window
 * shows; only the assigned-device text and the default entry differ between Windows and other
 * systems.
 */
#include "ui/port_window/port_texts.h"

namespace quarvo::ui {

QString portDeviceText(int portNumber, const PortDevice& device) {
    const QString name = QString::fromStdString(device.device);
    // Example: port 2 assigned to /dev/pts/3 off Windows gives "/dev/pts/3" over "(link
    // ~/.quarvo/com2)"; a Standard device shows its name alone.
    switch (device.source) {
        case PortSource::Assigned:
#ifdef Q_OS_WIN
            return name + QStringLiteral("\n(assigned)");
#else
            return name + QStringLiteral("\n(link ~/.quarvo/com%1)").arg(portNumber);
#endif
        case PortSource::Adapter:
            return name + QStringLiteral("\n(USB adapter %1)").arg(portNumber);
        case PortSource::Standard:
            break;
    }
    return name;
}

namespace {

QString permissionText(const qt_platform::PortProbe& probe) {
    // A probe that names no group is worded as the group dialout.
    const QString group =
        probe.group.empty() ? QStringLiteral("dialout") : QString::fromStdString(probe.group);
    // Checked first: having joined after login means the rights exist but the session does not
    // hold them yet, so the only remedy offered is to log in again.
    if (probe.joinedSinceLogin)
        return QStringLiteral(
                   "no permission yet: you joined\n"
                   "the group %1 after logging in;\n"
                   "log out and log in again")
            .arg(group);
    if (probe.groupMayUse)
        return QStringLiteral(
                   "no permission:\n"
                   "the group %1 may use it.\n"
                   "Join it with\n"
                   "sudo adduser $USER %1\n"
                   "then log out and log in again")
            .arg(group);
    // Adding the user to this device's group would not help: say who may.
    return QStringLiteral(
               "no permission:\n"
               "only %1 may use it\n"
               "(its group %2 may not).\n"
               "Serial adapters are open\n"
               "to the group dialout:\n"
               "sudo adduser $USER dialout")
        .arg(
            probe.owner.empty() ? QStringLiteral("its owner") : QString::fromStdString(probe.owner),
            group);
}

}  // namespace

QString portStateText(const qt_platform::PortProbe& probe) {
    const QString detail = QString::fromStdString(probe.verdict.reason);
    // Other, and any kind not listed, fall through to "cannot be opened" with the probe's reason;
    // NotFound shows the reason too.
    switch (probe.verdict.kind) {
        case PortOpenError::Kind::None:
            return QStringLiteral("present");
        case PortOpenError::Kind::NotFound:
            return QStringLiteral("missing\n(%1)").arg(detail);
        case PortOpenError::Kind::Busy:
            return QStringLiteral("in use by another program");
        case PortOpenError::Kind::PermissionDenied:
            return permissionText(probe);
        case PortOpenError::Kind::Other:
            break;
    }
    return QStringLiteral("cannot be opened\n(%1)").arg(detail);
}

QString defaultEntryText(int portNumber) {
#ifdef Q_OS_WIN
    return QStringLiteral("Default: COM%1").arg(portNumber);
#else
    // Off Windows, COM n names adapter n and the serial line numbered from zero: port 1 gives
    // "Default: adapter 1 / ttyS0".
    return QStringLiteral("Default: adapter %1 / ttyS%2").arg(portNumber).arg(portNumber - 1);
#endif
}

}  // namespace quarvo::ui
