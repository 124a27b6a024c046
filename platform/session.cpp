// Placeholder until the session code lands.
#include "platform/session.h"
namespace session {
int OpenDisplay() { return 0; }
void CloseDisplay() {}
}  // namespace session
