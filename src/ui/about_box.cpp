// The About box.
#include "morvaline_gui.h"

void MorvalineGUI::ListenerHelpAbout::actionPerformed() {}
