// Process entry: the application object, the program's main function, then the event loop.
#include "morvaline_gui.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    MorvalineGUI::main(QCoreApplication::arguments().mid(1));
    return QApplication::exec();
}
