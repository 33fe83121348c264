// Start-up, the window icon and "Exit".
#include "morvaline_gui.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Puts a window of the given size in the middle of the screen.
void centreOnScreen(QWidget *window, QSize size) {
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

template <typename Window> void setIcon(Window *window, const QImage &image, void (*fault)()) {
    try {
        if (fault)
            fault();
        window->setWindowIcon(QIcon(QPixmap::fromImage(image)));
    } catch (...) {
        // An icon is a nicety: the window works without one.
    }
}

} // namespace

void MorvalineGUI::main(const QStringList &args) {
    Q_UNUSED(args)
    classInit();
    frame = new MorvalineGUI;
    frame->setWindowTitle(QStringLiteral("Morvaline v") + version +
                          QStringLiteral(" - Quellmarsh Software"));
    frame->resize(400, 700);
    centreOnScreen(frame, QSize(400, 700));
    frame->setFixedSize(400, 700); // not resizable; a change of look re-packs it
    setLogo(frame);
    setLook(0);
    frame->show();
}

void MorvalineGUI::setLogo(QMainWindow *window) {
    setIcon(window, logoImage, iconFault);
}

void MorvalineGUI::setLogo(QDialog *window) {
    setIcon(window, logoImage, iconFault);
}

void MorvalineGUI::ListenerFileExit::actionPerformed() {
    QCoreApplication::exit(0);
}
