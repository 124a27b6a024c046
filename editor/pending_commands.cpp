// TEMPORARY: commands the main loop calls whose subsystems are still being
// written. Each block goes away when its subsystem lands; none of this may
// remain when the editor is complete.

#include "editor/main_loop.h"
#include "help/help_viewer.h"
#include "help/info_box.h"

// --- help and information ---
std::string helpFileName = "orvale.hlp";
void ShowHelp() {}
void ShowInfo() {}
// --- end help and information ---
