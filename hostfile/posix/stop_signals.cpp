// Stop signals held back while a file is being written.
//
// A handler, not a blocked signal mask: a mask holds for one thread only,
// and the editor's window and sound run threads of their own, any of which
// the kernel may hand a signal to. The handler lets a signal that comes
// outside a write stop the program at once, as it always did; inside one it
// only notes it, and the last waiting object raises it again on its way out.

#include <signal.h>

#include <atomic>

#include "hostfile/files.h"

namespace hostfile {

namespace {

constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

std::atomic<int> writesUnderWay{0};
volatile sig_atomic_t heldSignal = 0;
bool handlersInstalled = false;

void StopNow(int signal) {
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void OnStopSignal(int signal) {
  if (writesUnderWay.load() > 0) {
    heldSignal = signal;
    return;
  }
  StopNow(signal);
}

void InstallHandlers() {
  if (handlersInstalled) return;
  handlersInstalled = true;
  for (int signal : StopSignals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0) continue;
    // Ignored (nohup) or handled by someone else: left as it is.
    if ((old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
  }
}

}  // namespace

StopSignalsWait::StopSignalsWait() {
  InstallHandlers();
  writesUnderWay.fetch_add(1);
}

StopSignalsWait::~StopSignalsWait() {
  if (writesUnderWay.fetch_sub(1) == 1 && heldSignal != 0) {
    const int signal = heldSignal;
    heldSignal = 0;
    StopNow(signal);
  }
}

}  // namespace hostfile
