// Quarvo: programming tool for room alarm-and-dialler units.

#include <QApplication>
#include <QStyleFactory>

#include "ui/assembly/quarvo_application.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quarvo");
    // Fusion honours the colours the window sets on every control.
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    quarvo::ui::QuarvoApplication program;
    program.show();
    return QApplication::exec();
}
