"""The real window in a real X server, for the window tests.

Finds orvale's window (under a window manager, inside the manager's frame),
reads its pixels (XGetImage), sends pointer moves, buttons and keys through
the XTest extension, and reads the frame log the program writes when
ORVALE_FRAME_LOG names a file (the time of every frame it showed, in
milliseconds of the same steady clock as time.monotonic()).
"""

import ctypes
import os
import subprocess
import sys
import time

x11 = ctypes.CDLL('libX11.so.6')
xtst = ctypes.CDLL('libXtst.so.6')

Window = ctypes.c_ulong
Display_p = ctypes.c_void_p


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, which is all this reads.
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int),
                ('xoffset', ctypes.c_int), ('format', ctypes.c_int),
                ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int),
                ('bytes_per_line', ctypes.c_int)]


ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, Display_p, ctypes.c_void_p)

x11.XOpenDisplay.restype = Display_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [Display_p]
x11.XQueryTree.argtypes = [Display_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XFetchName.argtypes = [Display_p, Window, ctypes.POINTER(ctypes.c_char_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [Display_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
x11.XGetGeometry.argtypes = [Display_p, Window, ctypes.POINTER(Window)] + \
    [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
x11.XTranslateCoordinates.argtypes = [Display_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(Window)]
x11.XQueryPointer.argtypes = [Display_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window)] + \
    [ctypes.POINTER(ctypes.c_int)] * 4 + [ctypes.POINTER(ctypes.c_uint)]
x11.XSetInputFocus.argtypes = [Display_p, Window, ctypes.c_int, ctypes.c_ulong]
x11.XSync.argtypes = [Display_p, ctypes.c_int]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [Display_p, ctypes.c_ulong]
x11.XSetErrorHandler.argtypes = [ErrorHandler]
x11.XResizeWindow.argtypes = [Display_p, Window, ctypes.c_uint, ctypes.c_uint]
x11.XAllocSizeHints.restype = ctypes.c_void_p
x11.XGetWMNormalHints.argtypes = [Display_p, Window, ctypes.c_void_p, ctypes.POINTER(ctypes.c_long)]
xtst.XTestFakeMotionEvent.argtypes = [Display_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [Display_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [Display_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

ALL_PLANES = ctypes.c_ulong(-1).value
Z_PIXMAP = 2
REVERT_TO_PARENT = 2
LEFT, RIGHT = 1, 3  # X button numbers

# An unmapped window answers XGetImage with an error; Xlib's default
# handler would end the test for it.
ignore_errors = ErrorHandler(lambda display, event: 0)


def screen_to_window(width, height, x, y, square=False):
    """Where the window shows pixel (x, y) of the 640x350 screen (in its 4:3
    shape unless `square`, centred); aims at the pixel's middle."""
    across, down = (640, 350) if square else (4, 3)
    if width * down >= height * across:
        shown_h, shown_w = height, (height * across + down // 2) // down
    else:
        shown_w, shown_h = width, (width * down + across // 2) // across
    left, top = (width - shown_w) // 2, (height - shown_h) // 2
    return left + int((x + 0.5) * shown_w / 640), top + int((y + 0.5) * shown_h / 350)


class XSizeHints(ctypes.Structure):
    _fields_ = [('flags', ctypes.c_long), ('x', ctypes.c_int), ('y', ctypes.c_int), ('width', ctypes.c_int),
                ('height', ctypes.c_int), ('min_width', ctypes.c_int), ('min_height', ctypes.c_int)]


P_MIN_SIZE = 1 << 4


class Screen:
    def __init__(self):
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit('cannot open the X display')
        x11.XSetErrorHandler(ignore_errors)
        self.root = x11.XDefaultRootWindow(self.display)
        self.window = None

    def _children(self, window):
        root, parent = Window(), Window()
        children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not x11.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                              ctypes.byref(children), ctypes.byref(count)):
            return []
        found = [children[i] for i in range(count.value)]
        if children:
            x11.XFree(children)
        return found

    def title(self, window=None):
        name = ctypes.c_char_p()
        if not x11.XFetchName(self.display, window or self.window, ctypes.byref(name)) or not name.value:
            return None
        text = name.value.decode(errors='replace')
        x11.XFree(name)
        return text

    def find_window(self, title_end='Orvale', depth=3):
        """The first window whose title ends with `title_end`, searched down
        from the root (a window manager puts the program's window inside a
        frame of its own)."""
        level = [self.root]
        for _ in range(depth):
            below = []
            for window in level:
                for child in self._children(window):
                    name = self.title(child)
                    if name and name.endswith(title_end):
                        return child
                    below.append(child)
            level = below
        return None

    def size(self):
        root = Window()
        x, y = ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = (ctypes.c_uint() for _ in range(4))
        x11.XGetGeometry(self.display, self.window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                         ctypes.byref(w), ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
        return w.value, h.value

    def minimum_size(self):
        """The smallest size the window asks its manager for, or None."""
        hints = x11.XAllocSizeHints()
        supplied = ctypes.c_long()
        try:
            if not x11.XGetWMNormalHints(self.display, self.window, hints, ctypes.byref(supplied)):
                return None
            h = ctypes.cast(hints, ctypes.POINTER(XSizeHints)).contents
            return (h.min_width, h.min_height) if h.flags & P_MIN_SIZE else None
        finally:
            x11.XFree(hints)

    def resize(self, width, height):
        """Asks for a new size, as a user dragging the window's edge does."""
        x11.XResizeWindow(self.display, self.window, width, height)
        x11.XSync(self.display, 0)

    def pixels(self):
        """The window's pixels as bytes (4 a pixel), or None while it cannot be read."""
        w, h = self.size()
        image = x11.XGetImage(self.display, self.window, 0, 0, w, h, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        x11.XDestroyImage(image)
        return data

    def colour(self, window_x, window_y):
        """The (red, green, blue) of one window pixel."""
        data = self.pixels()
        w, h = self.size()
        offset = (window_y * w + window_x) * 4
        b, g, r = data[offset:offset + 3]
        return r, g, b

    def focus(self):
        x11.XSetInputFocus(self.display, self.window, REVERT_TO_PARENT, 0)
        x11.XSync(self.display, 0)

    def move(self, window_x, window_y):
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), Window()
        x11.XTranslateCoordinates(self.display, self.window, self.root, window_x, window_y,
                                  ctypes.byref(rx), ctypes.byref(ry), ctypes.byref(child))
        xtst.XTestFakeMotionEvent(self.display, -1, rx.value, ry.value, 0)
        x11.XSync(self.display, 0)

    def pointer(self):
        """Where the host pointer is, in window coordinates."""
        root, child = Window(), Window()
        rx, ry, wx, wy = (ctypes.c_int() for _ in range(4))
        mask = ctypes.c_uint()
        x11.XQueryPointer(self.display, self.window, ctypes.byref(root), ctypes.byref(child), ctypes.byref(rx),
                          ctypes.byref(ry), ctypes.byref(wx), ctypes.byref(wy), ctypes.byref(mask))
        return wx.value, wy.value

    def key(self, name, modifier=None):
        codes = [x11.XKeysymToKeycode(self.display, x11.XStringToKeysym(k.encode()))
                 for k in ([modifier] if modifier else []) + [name]]
        for code in codes:
            xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        x11.XSync(self.display, 0)

    def button(self, down, number=LEFT):
        xtst.XTestFakeButtonEvent(self.display, number, 1 if down else 0, 0)
        x11.XSync(self.display, 0)

    def chord(self, first, second, gap_ms, hold):
        """Presses `first`, then `second` gap_ms later, holds both `hold`
        seconds, and lets them go in the other order gap_ms apart. The gaps
        are the X server's own (XTest's delay), so a busy machine cannot
        stretch them as it stretches this script's sleeps."""
        xtst.XTestFakeButtonEvent(self.display, first, 1, 0)
        xtst.XTestFakeButtonEvent(self.display, second, 1, gap_ms)
        x11.XSync(self.display, 0)
        time.sleep(hold)
        xtst.XTestFakeButtonEvent(self.display, second, 0, 0)
        xtst.XTestFakeButtonEvent(self.display, first, 0, gap_ms)
        x11.XSync(self.display, 0)

    def click(self, window_x, window_y, length, number=LEFT):
        """Moves there, then presses and lets go `length` seconds later (with
        0, both go to the server in one request)."""
        self.move(window_x, window_y)
        if length <= 0:
            xtst.XTestFakeButtonEvent(self.display, number, 1, 0)
            xtst.XTestFakeButtonEvent(self.display, number, 0, 0)
            x11.XSync(self.display, 0)
            return
        self.button(True, number)
        time.sleep(length)
        self.button(False, number)

    def wait_change(self, before, give_up=3.0):
        """Seconds until the window's pixels differ from `before`, or None."""
        start = time.monotonic()
        while time.monotonic() - start < give_up:
            now = self.pixels()
            if now is not None and now != before:
                return time.monotonic() - start
            time.sleep(0.001)
        return None

    def quiet_until(self, moment):
        """Watches the window until `moment`; returns its last pixels."""
        last = self.pixels()
        while time.monotonic() < moment:
            time.sleep(min(0.02, max(0.0, moment - time.monotonic())))
            last = self.pixels()
        return last

    def settle(self, quiet=0.15, give_up=5.0):
        """Waits until nothing has changed for `quiet` seconds; returns the pixels."""
        start = time.monotonic()
        last = self.pixels()
        while time.monotonic() - start < give_up:
            time.sleep(quiet)
            now = self.pixels()
            if now == last:
                return now
            last = now
        return last


class FrameLog:
    """The program's own record of the frames it showed."""

    def __init__(self, path):
        self.path = path

    def _first_after(self, moment):
        try:
            with open(self.path) as log:
                for line in log:
                    if not line.endswith('\n'):
                        break  # still being written
                    shown = float(line) / 1000
                    if shown >= moment:
                        return shown
        except (OSError, ValueError):
            pass
        return None

    def first_after(self, moment, give_up=5.0):
        """The time (time.monotonic() seconds) of the first frame shown at
        or after `moment`, or None. The program notes a frame once it has
        shown it, so a loaded machine may let the window show a frame before
        its line is written: the log is read again until then."""
        deadline = time.monotonic() + give_up
        while True:
            shown = self._first_after(moment)
            if shown is not None or time.monotonic() >= deadline:
                return shown
            time.sleep(0.01)


class Orvale:
    """orvale in the X server, its window found, focused and showing its
    title screen. Ends the program when the block ends."""

    def __init__(self, binary, arguments=(), frame_log=None):
        self.screen = Screen()
        environment = dict(os.environ)
        if frame_log:
            environment['ORVALE_FRAME_LOG'] = frame_log
        self.program = subprocess.Popen([binary, *arguments], stdout=subprocess.DEVNULL, env=environment)

    def __enter__(self):
        screen = self.screen
        deadline = time.monotonic() + 30
        while screen.window is None and time.monotonic() < deadline and self.program.poll() is None:
            screen.window = screen.find_window()
            time.sleep(0.05)
        if screen.window is None:
            self.__exit__()
            sys.exit('no orvale window appeared')
        # The title screen is up once the window shows more than one colour.
        while time.monotonic() < deadline:
            image = screen.pixels()
            if image and image.count(image[:4]) * 4 != len(image):
                break
            time.sleep(0.05)
        screen.focus()
        # The click that only focuses a window is not passed on: keep clear.
        time.sleep(0.3)
        screen.settle()
        return self

    def __exit__(self, *exception):
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()

    def window_at(self, x, y, square=False):
        """The window position of a pixel of the 640x350 screen."""
        width, height = self.screen.size()
        return screen_to_window(width, height, x, y, square)

    def quit(self):
        """Q and Y; returns the exit code (None when it did not end)."""
        self.screen.key('q')
        time.sleep(0.3)
        self.screen.key('y')
        try:
            return self.program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            return None
