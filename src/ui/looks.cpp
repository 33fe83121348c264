// Theme switching between the skinned look and the system's own.
#include "look_manager.h"
#include "morvaline_gui.h"

#include <QLayout>

void MorvalineGUI::setLook(int n) {
    try {
        LookManager &manager = LookManager::instance();
        QString name;
        if (n == 0)
            name = QStringLiteral("tinylaf::TinyLookAndFeel");
        else if (n == 1)
            name = manager.systemLookName(); // asked afresh: the program keeps no copy
        manager.install(name);               // refuses an empty name like an unknown one
        if (!frame)
            return; // no window yet: nothing to refresh

        manager.applyTo(frame);
        frame->update();
        if (QLayout *layout = frame->layout())
            layout->activate();
        // Pack: the preferred size under the new look, the top-left corner kept. The window
        // stays not resizable, at its new size.
        const QPoint corner = frame->pos();
        frame->setFixedSize(frame->sizeHint());
        frame->move(corner);
    } catch (...) {
        // A look that cannot be had leaves the window as it was; the user is not told.
    }
}

void MorvalineGUI::ListenerEditLook0::actionPerformed() {
    setLook(0);
}

void MorvalineGUI::ListenerEditLook1::actionPerformed() {
    setLook(1);
}
