/* Starts a program and prints the milliseconds until the X server maps its
   first top-level window (a MapNotify on the root window) and until that
   window first shows a picture (more than one colour in it), then leaves the
   program running and prints its process id on the second line.
   Usage: first_map PROGRAM [ARGS...]
   Output: "MAP_MS FRAME_MS" (FRAME_MS -1 when no picture came in 10 s), PID */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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

static int IgnoreErrors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

/* Whether the window shows more than one colour, judged from a few rows
   across it (reading the whole of a 4K window at every look would load the
   server with work that is not the program's). */
static int ShowsAPicture(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return 0;
  const int rows = 64;
  unsigned long first = 0;
  int seen = 0, picture = 0;
  for (int i = 0; i < rows && !picture; ++i) {
    XImage* line =
        XGetImage(d, w, 0, (int)((long)a.height * (2 * i + 1) / (2 * rows)), (unsigned)a.width, 1, AllPlanes, ZPixmap);
    if (!line) return 0;
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(line, x, 0);
      if (!seen) {
        first = p;
        seen = 1;
      } else if (p != first) {
        picture = 1;
        break;
      }
    }
    XDestroyImage(line);
  }
  return picture;
}

int main(int argc, char** argv) {
  if (argc < 2) return 64;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 69;
  XSetErrorHandler(IgnoreErrors);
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
  Window w = 0;
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapNotify && !e.xmap.override_redirect) {
      w = e.xmap.window;
      break;
    }
  }
  const double mapped = Now() - start;
  double frame = -1;
  while (Now() - start < 10000) {
    /* A program may replace its first window with another one. */
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && !e.xmap.override_redirect) w = e.xmap.window;
    }
    if (ShowsAPicture(d, w)) {
      frame = Now() - start;
      break;
    }
    usleep(1000);
  }
  printf("%.1f %.1f\n%d\n", mapped, frame, (int)child);
  return 0;
}
