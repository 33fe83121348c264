// Theme switching between the skinned look and the system's own.
#include "morvaline_gui.h"

void MorvalineGUI::setLook(int n) { Q_UNUSED(n) }

void MorvalineGUI::ListenerEditLook0::actionPerformed() { setLook(0); }

void MorvalineGUI::ListenerEditLook1::actionPerformed() { setLook(1); }
