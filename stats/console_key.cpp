// Where zanstats talks to the terminal directly: whether the report goes to
// one, and a key read without echo.

#include "stats/console_key.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>

namespace {

// While a key is awaited the terminal does not echo. Ctrl-C and friends must
// still end the program, so their handlers put the terminal back first.
int terminalFd = -1;
termios savedMode;

// Installed for one delivery only; the signal raised again ends the program
// once the handler returns.
void RestoreTerminalAndDie(int signalNumber) {
  tcsetattr(terminalFd, TCSANOW, &savedMode);
  std::raise(signalNumber);
}

constexpr std::array EndingSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

}  // namespace

void KeepStandardStreamsBinary() {}  // they are

bool IsTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

bool WaitForConsoleKey() {
  terminalFd = open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (terminalFd < 0) return false;
  if (tcgetattr(terminalFd, &savedMode) != 0) {
    close(terminalFd);
    return false;
  }
  struct sigaction restore = {};
  restore.sa_handler = RestoreTerminalAndDie;
  restore.sa_flags = SA_RESETHAND;
  sigemptyset(&restore.sa_mask);
  std::array<struct sigaction, EndingSignals.size()> previous;
  for (std::size_t i = 0; i < EndingSignals.size(); ++i) sigaction(EndingSignals[i], &restore, &previous[i]);

  termios keyMode = savedMode;
  keyMode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  keyMode.c_cc[VMIN] = 1;
  keyMode.c_cc[VTIME] = 0;
  tcsetattr(terminalFd, TCSANOW, &keyMode);
  // One read takes the whole key, including the escape sequence of a cursor
  // or function key, so nothing of it is left over for the shell.
  char key[16];
  ssize_t got;
  do got = read(terminalFd, key, sizeof key);
  while (got < 0 && errno == EINTR);
  tcsetattr(terminalFd, TCSANOW, &savedMode);

  for (std::size_t i = 0; i < EndingSignals.size(); ++i) sigaction(EndingSignals[i], &previous[i], nullptr);
  close(terminalFd);
  terminalFd = -1;
  return got > 0;
}
