// "Update", "Donate" and "Forums": the maker's web pages.
#include "morvaline_gui.h"

void MorvalineGUI::ListenerHelpWebsite::actionPerformed() {}

void MorvalineGUI::ListenerHelpDonate::actionPerformed() {}

void MorvalineGUI::ListenerHelpForum::actionPerformed() {}
