// quarvo-cli: the window's device and palette operations for terminals and
// scripts, on Qt Core only; the report draws its PDF with Qt Gui, offscreen.

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/arguments/command_line.h"
#include "cli/arguments/program_arguments.h"
#include "cli/commands/commands.h"
#include "cli/terminal/exit_status.h"
#include "qt_platform/port_assignment.h"
#include "quarvo_version.h"

int main(int argc, char* argv[]) {
    using namespace quarvo::cli;
    useUtf8Console();
    const std::vector<std::string> arguments = programArguments(argc, argv);
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.command) {
        std::fprintf(stderr, "%s\n", parsed.usageError.c_str());
        return kExitUsage;
    }
    const CommandLine& command = *parsed.command;

    std::unique_ptr<QCoreApplication> application;
    if (command.kind == CommandKind::Report) {
        // Fonts and a PDF need a Gui application, never a display. On Windows
        // the report's own fonts go through FreeType, as elsewhere: the system's
        // font mapper answers both faces of the family with the bold one.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
#ifdef Q_OS_WIN
            qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#else
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        }
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName("quarvo-cli");
    quarvo::qt_platform::usePortSettings();  // COMn may be assigned another port (Windows)
    switch (command.kind) {
        case CommandKind::Help:
            std::fputs(helpText(command.helpFor).c_str(), stdout);
            return kExitDone;
        case CommandKind::Version:
            std::fputs("quarvo-cli " QUARVO_VERSION "\n", stdout);
            return kExitDone;
        case CommandKind::Read:
            return runRead(command);
        case CommandKind::Store:
            return runStore(command);
        case CommandKind::Ports:
            return runPorts();
        case CommandKind::History:
            return runHistory(command);
        case CommandKind::Diff:
            return runDiff(command);
        case CommandKind::Series:
            return runSeries(command);
        case CommandKind::Trace:
            return runTrace(command);
        case CommandKind::Report:
            return runReport(command);
    }
    return kExitUsage;
}
