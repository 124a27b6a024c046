/* Starts a program and prints the milliseconds until the X server maps its
   first top-level window (a MapNotify on the root window), then leaves the
   program running and prints its process id on the second line.
   Usage: first_map PROGRAM [ARGS...] */
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  if (argc < 2) return 64;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 69;
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  const double start = Now();
  pid_t child = fork();
  if (child == 0) {
    /* The caller reads our output to its end; the program must not hold it,
       and its chatter would only get in the way of the figures. */
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapNotify && !e.xmap.override_redirect) break;
  }
  printf("%.1f\n%d\n", Now() - start, (int)child);
  return 0;
}
