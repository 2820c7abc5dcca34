// Quarvo: programming tool for room alarm-and-dialler units.

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

#include "quarvo_version.h"
#include "ui/assembly/quarvo_application.h"

namespace {

const char kHelp[] =
    "Usage: quarvo [--help | --version]\n"
    "\n"
    "Opens the Quarvo window: reads room alarm-and-dialler units over a serial\n"
    "line, prepares new values, stores them, reads them back and verifies them.\n"
    "For terminals and scripts, see quarvo-cli --help.\n";

// --help and --version answer on the terminal and end before any window is
// made, so they work without a display too.
bool answeredOnTerminal(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-V") == 0) {
            std::fputs("quarvo " QUARVO_VERSION "\n", stdout);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (answeredOnTerminal(argc, argv)) return 0;
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quarvo");
    // Fusion honours the colours the window sets on every control.
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    quarvo::ui::QuarvoApplication program;
    program.show();
    return QApplication::exec();
}
