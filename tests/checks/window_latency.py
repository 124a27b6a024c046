#!/usr/bin/python3
"""Time from input to screen in the real window.

Runs orvale in the X server named by DISPLAY, sends pointer moves and keys
through the XTest extension after pauses of different lengths, in the main
loop and in each kind of modal wait, and watches the window's pixels
(XGetImage) until the change shows. Prints one line per case and exits 1
when any case took longer than the bound.

Usage: window_latency.py ORVALE_BINARY
"""

import ctypes
import subprocess
import sys
import time

# A generous bound: the program presents within a frame of about 8 ms; what
# this guards against is input left waiting for the next idle wake-up.
BOUND_MS = 100
# A change that has not shown by then never will.
GIVE_UP_S = 3.0
PAUSES_S = (0.1, 0.3, 0.5, 1.2)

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
x11.XSetInputFocus.argtypes = [Display_p, Window, ctypes.c_int, ctypes.c_ulong]
x11.XSync.argtypes = [Display_p, ctypes.c_int]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [Display_p, ctypes.c_ulong]
x11.XSetErrorHandler.argtypes = [ErrorHandler]
xtst.XTestFakeMotionEvent.argtypes = [Display_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [Display_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [Display_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

ALL_PLANES = ctypes.c_ulong(-1).value
Z_PIXMAP = 2
REVERT_TO_PARENT = 2

# An unmapped window answers XGetImage with an error; Xlib's default
# handler would end this script for it.
ignore_errors = ErrorHandler(lambda display, event: 0)


class Screen:
    def __init__(self):
        self.display = x11.XOpenDisplay(None)
        if not self.display:
            sys.exit('window_latency: cannot open the X display')
        x11.XSetErrorHandler(ignore_errors)
        self.root = x11.XDefaultRootWindow(self.display)
        self.window = None

    def find_window(self, name):
        root, parent = Window(), Window()
        children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not x11.XQueryTree(self.display, self.root, ctypes.byref(root), ctypes.byref(parent),
                              ctypes.byref(children), ctypes.byref(count)):
            return None
        found = None
        for i in range(count.value):
            title = ctypes.c_char_p()
            if x11.XFetchName(self.display, children[i], ctypes.byref(title)) and title.value:
                if title.value.decode(errors='replace') == name:
                    found = children[i]
                x11.XFree(title)
        if children:
            x11.XFree(children)
        return found

    def size(self):
        root = Window()
        x, y = ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = (ctypes.c_uint() for _ in range(4))
        x11.XGetGeometry(self.display, self.window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                         ctypes.byref(w), ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
        return w.value, h.value

    def pixels(self):
        """The window's pixels as bytes, or None while it cannot be read."""
        w, h = self.size()
        image = x11.XGetImage(self.display, self.window, 0, 0, w, h, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        x11.XDestroyImage(image)
        return data

    def focus(self):
        x11.XSetInputFocus(self.display, self.window, REVERT_TO_PARENT, 0)
        x11.XSync(self.display, 0)

    def move(self, window_x, window_y):
        rx, ry, child = ctypes.c_int(), ctypes.c_int(), Window()
        x11.XTranslateCoordinates(self.display, self.window, self.root, window_x, window_y,
                                  ctypes.byref(rx), ctypes.byref(ry), ctypes.byref(child))
        xtst.XTestFakeMotionEvent(self.display, -1, rx.value, ry.value, 0)
        x11.XSync(self.display, 0)

    def key(self, name):
        code = x11.XKeysymToKeycode(self.display, x11.XStringToKeysym(name.encode()))
        xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        x11.XSync(self.display, 0)

    def button(self, down):
        xtst.XTestFakeButtonEvent(self.display, 1, 1 if down else 0, 0)
        x11.XSync(self.display, 0)

    def wait_change(self, before, give_up=GIVE_UP_S):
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

    def settle(self, quiet=0.1, give_up=5.0):
        """Waits until nothing has changed for `quiet` seconds."""
        start = time.monotonic()
        last = self.pixels()
        while time.monotonic() - start < give_up:
            time.sleep(quiet)
            now = self.pixels()
            if now == last:
                return
            last = now


def screen_to_window(width, height, x, y):
    """Where the window shows pixel (x, y) of the 640x350 screen: the screen
    in its 4:3 shape, centred; aims at the pixel's middle."""
    if width * 3 >= height * 4:
        shown_h, shown_w = height, (height * 4 + 1) // 3
    else:
        shown_w, shown_h = width, (width * 3 + 2) // 4
    left, top = (width - shown_w) // 2, (height - shown_h) // 2
    return left + int((x + 0.5) * shown_w / 640), top + int((y + 0.5) * shown_h / 350)


def main():
    orvale = sys.argv[1]
    screen = Screen()
    program = subprocess.Popen([orvale], stdout=subprocess.DEVNULL)
    failures = []
    try:
        deadline = time.monotonic() + 30
        while screen.window is None and time.monotonic() < deadline and program.poll() is None:
            screen.window = screen.find_window('Orvale')
            time.sleep(0.05)
        if screen.window is None:
            sys.exit('window_latency: no orvale window appeared')
        # The title screen is up once the window shows more than one colour.
        while time.monotonic() < deadline:
            image = screen.pixels()
            if image and image.count(image[:4]) * 4 != len(image):
                break
            time.sleep(0.05)
        screen.focus()
        screen.settle()
        width, height = screen.size()

        shown_at = [time.monotonic()]  # when the last change showed

        def case(what, pause, act):
            # The pause runs from the moment the previous change showed.
            before = screen.quiet_until(shown_at[0] + pause)
            act()
            took = screen.wait_change(before)
            shown_at[0] = time.monotonic()
            shown = 'never' if took is None else f'{took * 1000:.0f} ms'
            ok = took is not None and took * 1000 <= BOUND_MS
            print(f'{"ok" if ok else "FAILED"}: {what} after a {pause} s pause shows in {shown}')
            if not ok:
                failures.append(what)

        def step(act):  # an untimed step that changes the screen
            before = screen.pixels()
            act()
            screen.wait_change(before)
            screen.settle()
            shown_at[0] = time.monotonic()

        step(lambda: screen.key('space'))  # leave the title screen
        # Two places on the colour swatches, away from the canvas, whose
        # cells snap the pointer.
        spots = [screen_to_window(width, height, x, 150) for x in (300, 340)]
        step(lambda: screen.move(*spots[0]))
        for i, pause in enumerate(PAUSES_S):
            case('main loop: pointer move', pause, lambda: screen.move(*spots[(i + 1) % 2]))
        for i, pause in enumerate(PAUSES_S):
            case(f'main loop: colour key {i + 1}', pause, lambda: screen.key(str(i + 1)))

        def at(x, y):  # the window position of a screen pixel
            return screen_to_window(width, height, x, y)

        # The modal waits poll the same way; one pointer move in each.
        # A menu: F3 opens the File menu, Up moves its pointer, Esc closes.
        step(lambda: screen.key('F3'))
        case('menu: Up key', 0.3, lambda: screen.key('Up'))
        case('menu: pointer move', 0.5, lambda: screen.move(*at(150, 60)))
        step(lambda: screen.key('Escape'))
        # A drag: with the Line tool, the line follows the pointer while the
        # button is held on the canvas.
        step(lambda: screen.move(*at(47, 262)))
        step(lambda: (screen.button(True), screen.button(False)))
        step(lambda: screen.move(*at(100, 60)))
        step(lambda: screen.button(True))
        case('drag: pointer move', 0.2, lambda: screen.move(*at(180, 170)))
        step(lambda: screen.button(False))
        # The file dialog: R asks for a tile set to read; Esc cancels.
        step(lambda: screen.key('r'))
        case('file dialog: pointer move', 0.2, lambda: screen.move(*at(300, 120)))
        step(lambda: screen.key('Escape'))
        # Help: F1 shows its first page; Esc closes it.
        step(lambda: screen.key('F1'))
        case('help: pointer move', 0.2, lambda: screen.move(*at(330, 150)))
        step(lambda: screen.key('Escape'))
        # A YES/NO box: Q asks before quitting (the tile has changed); N
        # answers no.
        step(lambda: screen.key('q'))
        case('YES/NO box: pointer move', 0.2, lambda: screen.move(*at(400, 40)))
        step(lambda: screen.key('n'))

        screen.key('q')
        time.sleep(0.2)
        screen.key('y')
        try:
            code = program.wait(timeout=10)
        except subprocess.TimeoutExpired:
            code = 'none (still running)'
        if code != 0:
            print(f'FAILED: orvale ended with exit code {code}')
            failures.append('exit')
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    if failures:
        sys.exit(1)
    print('window latency: every change showed within', BOUND_MS, 'ms')


if __name__ == '__main__':
    main()
