#!/usr/bin/python3
"""Clicks of every length, and both buttons at once, in the real window.

Runs orvale in the X server named by DISPLAY (under a window manager, as
users have one), clicks through XTest with presses from 5 ms to 1 s long
(and with none between press and release) and checks what the window
shows after each click:
- with a menu open, a click on another menu's title opens that menu;
- the help viewer's NEXT, PREV and QUIT buttons and the boxes' buttons
  (the quit question, the clear question, the information box) act;
- left and right pressed a few milliseconds apart on the canvas (either
  first) plot nothing and swap no colours, while the left alone plots.
Every expected screen is first reached from the keyboard and recorded; a
click passes when the window comes to show the same (the pointer image,
wherever it stands, left out). Prints one line per check; exits 1 when any
failed.

Usage: window_clicks.py ORVALE_BINARY
"""

import itertools
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwindow import LEFT, RIGHT, Orvale  # noqa: E402

# 0: the press and the release sent together, as a click by a tool is.
LENGTHS_S = (0, 0.005, 0.015, 0.04, 0.1, 0.25, 0.6, 1.0)
# A screen not shown by then never will be.
SHOW_S = 5.0
# Window pixels around the pointer image left out of a comparison.
MARGIN = 3

failures = []


def report(ok, what):
    print(f'{"ok" if ok else "FAILED"}: {what}', flush=True)
    if not ok:
        failures.append(what)


class Shown:
    """A screen as the window showed it, and where the pointer stood."""

    def __init__(self, pixels, pointer):
        self.pixels = pixels
        self.pointer = pointer


class Session:
    def __init__(self, app):
        self.app = app
        self.screen = app.screen
        width, height = self.screen.size()
        self.width = width
        # The pointer image is 16x16 screen pixels from its hot spot.
        left, top = app.window_at(0, 0)
        right, bottom = app.window_at(16, 16)
        self.pointer_span = (right - left + MARGIN, bottom - top + MARGIN)

    def now(self):
        return Shown(self.screen.pixels(), self.screen.pointer())

    def record(self):
        """The screen once it has settled."""
        self.screen.settle()
        return self.now()

    def _masked(self, shown, pointers):
        data = bytearray(shown.pixels)
        stride = self.width * 4
        height = len(data) // stride
        for px, py in pointers:
            x1, y1 = max(0, px - MARGIN), max(0, py - MARGIN)
            x2 = min(self.width, px + self.pointer_span[0])
            y2 = min(height, py + self.pointer_span[1])
            if x1 >= x2:
                continue
            for y in range(y1, y2):
                data[y * stride + x1 * 4:y * stride + x2 * 4] = bytes((x2 - x1) * 4)
        return data

    def same(self, a, b):
        if a.pixels is None or b.pixels is None or len(a.pixels) != len(b.pixels):
            return False
        pointers = (a.pointer, b.pointer)
        return self._masked(a, pointers) == self._masked(b, pointers)

    def shows(self, expected):
        """Whether the window comes to show `expected`."""
        deadline = time.monotonic() + SHOW_S
        while time.monotonic() < deadline:
            if self.same(self.now(), expected):
                return True
            time.sleep(0.01)
        return False

    def key(self, name, modifier=None):
        self.screen.key(name, modifier)

    def click(self, x, y, length):
        wx, wy = self.app.window_at(x, y)
        self.screen.click(wx, wy, length)

    def click_window(self, position, length):
        self.screen.click(position[0], position[1], length)


def menus(s, editor):
    # Each menu as its key opens it: the panel, the pointer on "Abort".
    opened = {}
    for name, key in (('File', 'F3'), ('Edit', 'F4'), ('Options', 'F5'), ('Text', 'F6')):
        s.key(key)
        opened[name] = s.record()
        s.key('Escape')
        report(s.shows(editor), f'Esc closes the {name} menu')
    titles = {'File': 130, 'Edit': 190, 'Options': 250, 'Text': 320}
    for length in LENGTHS_S:
        previous = None
        for name in ('File', 'Edit', 'Options', 'Text', 'File'):
            s.click(titles[name], 6, length)
            what = f'{length * 1000:.0f} ms click on "{name}"' + (f' with {previous} open' if previous else '')
            ok = s.shows(opened[name])
            report(ok, f'{what} opens the {name} menu')
            if not ok:
                break
            previous = name
        s.key('Escape')
        report(s.shows(editor), 'Esc closes the menu')


def help_viewer(s, editor):
    # The pages and where their buttons are: the viewer puts the pointer on
    # NEXT, and Right takes it to QUIT and then PREV.
    def buttons():
        spots = [s.screen.pointer()]
        for _ in range(2):
            s.key('Right')
            s.screen.settle()
            spots.append(s.screen.pointer())
        return spots  # NEXT, QUIT, PREV

    s.key('F1')
    first = s.record()
    next1, quit1, _ = buttons()
    s.key('n')
    second = s.record()
    _, _, prev2 = buttons()
    s.key('p')
    back = s.record()
    s.key('Escape')
    report(s.shows(editor), 'Esc closes the help viewer')
    for length in LENGTHS_S:
        ms = f'{length * 1000:.0f} ms click'
        s.key('F1')
        if not s.shows(first):
            report(False, 'F1 shows the first help page')
            return
        s.click_window(next1, length)
        report(s.shows(second), f'{ms} on NEXT shows the second page')
        s.click_window(prev2, length)
        report(s.shows(back), f'{ms} on PREV goes back')
        s.click_window(quit1, length)
        ok = s.shows(editor)
        report(ok, f'{ms} on QUIT closes the help viewer')
        if not ok:
            s.key('Escape')
            s.shows(editor)


def boxes(s, editor):
    # What opens each box, the key that closes it, and its button.
    boxes = (('the quit question', 'q', 'n', (454, 57), 'NO'),
             ('the clear question', 'x', 'n', (338, 145), 'NO'),
             ('the information box', 'F2', 'Escape', (247, 186), 'OK'))
    opened = []
    for what, key, close, _, _ in boxes:
        s.key(key)
        opened.append(s.record())
        s.key(close)
        report(s.shows(editor), f'{close} closes {what}')
    for length in LENGTHS_S:
        for (what, key, close, (x, y), button), box in zip(boxes, opened):
            s.key(key)
            if not s.shows(box):
                report(False, f'{key} opens {what}')
                continue
            s.click(x, y, length)
            ok = s.shows(editor)
            report(ok, f'{length * 1000:.0f} ms click on {button} closes {what}')
            if not ok:
                s.key(close)
                s.shows(editor)


def chords(s):
    app, screen = s.app, s.screen

    def colours(x1, y1, x2, y2):
        """The window's colours of a rectangle of screen pixels, row by row."""
        data = screen.pixels()
        shown = []
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                wx, wy = app.window_at(x, y)
                offset = (wy * s.width + wx) * 4
                shown.append(data[offset:offset + 3])
        return shown

    def plotted():
        """How many pixels of the working tile (the preview) are light red."""
        return colours(2, 21, 41, 60).count(red)

    def readout():
        return colours(275, 256, 331, 264)

    s.key('c')  # colour 12, light red
    screen.settle()
    red = colours(314, 200, 314, 200)[0]  # its swatch
    cells = itertools.count(1)

    def next_cell():
        """The middle of a canvas cell not pressed on before (36 of them)."""
        k = next(cells)
        column, row = k * 7 % 36 + 2, k * 13 % 36 + 2
        return 52 + 5 * column + 2, 22 + 5 * row + 2

    # The left button alone plots: the check can see a plotted pixel.
    before = plotted()
    s.click(*next_cell(), 0.15)
    screen.settle()
    report(plotted() == before + 1, 'a left press alone plots one pixel with the Pencil')
    # A chord of a person: the second button a few milliseconds after the
    # first, the gap kept by the X server. A machine busy with other work
    # can still hold the server or the program back between the two, so a
    # chord that left a trace is tried again at a fresh pixel, up to three
    # times in all. Without chords every try plots.
    for gap_ms in (1, 5, 10, 20, 30):
        for first, second in ((LEFT, RIGHT), (RIGHT, LEFT)):
            order = 'left, then right' if first == LEFT else 'right, then left'
            traces = []
            for _ in range(3):
                screen.move(*app.window_at(*next_cell()))
                screen.settle()
                before, readout_before = plotted(), readout()
                screen.chord(first, second, gap_ms, 0.15)
                screen.settle()
                trace = []
                if plotted() != before:
                    trace.append('plotted')
                if readout() != readout_before:
                    trace.append('swapped the colours')
                traces.append(' and '.join(trace) or 'no trace')
                if not trace:
                    break
            report(not trace, f'{order} {gap_ms} ms apart plot nothing and swap no colours: {", then ".join(traces)}')


def main():
    with Orvale(sys.argv[1]) as app:
        s = Session(app)
        s.key('space')  # leave the title screen
        s.app.screen.move(*app.window_at(600, 334))
        editor = s.record()
        menus(s, editor)
        help_viewer(s, editor)
        boxes(s, editor)
        chords(s)
        code = app.quit()
        report(code == 0, f'orvale ends with exit code 0 (got {code})')
    if failures:
        sys.exit(1)
    print('window clicks: every click did what it should')


if __name__ == '__main__':
    main()
