// Morvaline's own start, as src/main.cpp does it, with the first-frame probe of the benchmark.
#include "first_frame.h"
#include "morvaline_gui.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    FirstFrameProbe probe;
    app.installEventFilter(&probe);
    MorvalineGUI::main(QCoreApplication::arguments().mid(1));
    return QApplication::exec();
}
