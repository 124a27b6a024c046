#!/usr/bin/python3
"""The window as the desktop around it sees it.

Runs orvale in the X server named by DISPLAY (1920x1440, under a window
manager) and checks:
- the title names the set given on the command line and, once the tile
  has changed, says so ("TILES.TIL * - Orvale");
- the window asks for a minimum size at which every pixel shows (640x480
  in the 4:3 shape) and cannot be made smaller;
- with --integer-scale every screen pixel is the same whole number of
  window pixels across and down (2x3 in the window it opens with, 3x4 full
  screen after Alt+Enter, 2x3 again after the second), and the screen read
  back through those blocks is the same each time; without the option the
  window does not pass that check, so the check can fail.
Prints one line per check; exits 1 when any failed.

Usage: window_desktop.py ORVALE_BINARY
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwindow import Orvale  # noqa: E402

failures = []


def report(ok, what):
    print(f'{"ok" if ok else "FAILED"}: {what}', flush=True)
    if not ok:
        failures.append(what)


def until(condition, give_up=5.0):
    """Whether `condition()` comes true before `give_up` seconds pass."""
    deadline = time.monotonic() + give_up
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def screen_through_blocks(screen, across, down):
    """The 640x350 screen read back from the window, if every screen pixel
    is a block of `across` x `down` window pixels of one colour, centred in
    the window; else None."""
    width, height = screen.size()
    data = screen.settle()
    left, top = (width - 640 * across) // 2, (height - 350 * down) // 2
    if left < 0 or top < 0 or data is None:
        return None
    stride = width * 4
    rows = []
    for y in range(350):
        first = data[(top + y * down) * stride:(top + y * down + 1) * stride]
        pixels = [first[(left + x * across) * 4:(left + x * across) * 4 + 4] for x in range(640)]
        expanded = b''.join(p * across for p in pixels)
        for k in range(down):
            row = data[(top + y * down + k) * stride:(top + y * down + k + 1) * stride]
            if row[left * 4:(left + 640 * across) * 4] != expanded:
                return None
        rows.append(b''.join(pixels))
    return rows


def title_and_minimum_size(binary):
    with open('TILES.TIL', 'wb') as tiles:
        tiles.write(bytes(800))  # one black tile
    with Orvale(binary, ['TILES.TIL']) as app:
        screen = app.screen
        screen.key('space')  # the set is read once the title screen is gone
        report(until(lambda: screen.title() == 'TILES.TIL - Orvale'),
               f'the title names the set (got "{screen.title()}")')
        screen.key('9')
        screen.key('space')  # plots at the cursor
        report(until(lambda: screen.title() == 'TILES.TIL * - Orvale'),
               f'the title says the tile has changed (got "{screen.title()}")')
        report(screen.minimum_size() == (640, 480),
               f'the window asks for at least 640x480 (asks for {screen.minimum_size()})')
        fitted = screen_through_blocks(screen, 2, 3)
        report(fitted is None, 'a fitted window is not shown in whole-number blocks')
        screen.resize(160, 87)
        time.sleep(0.5)
        width, height = screen.size()
        report(width >= 640 and height >= 480, f'the window cannot be made smaller than that (is {width}x{height})')


def integer_scale(binary):
    # Without a mouse no pointer is drawn, which would follow the host's
    # pointer to another screen pixel when the window changes size.
    with Orvale(binary, ['--integer-scale', '--no-mouse']) as app:
        screen = app.screen
        screen.key('space')
        screen.settle()
        report(screen.size() == (1280, 1050), f'the window opens at 1280x1050 (is {screen.size()})')
        windowed = screen_through_blocks(screen, 2, 3)
        report(windowed is not None, 'in the window every screen pixel is 2x3 window pixels')
        screen.key('Return', 'Alt_L')
        report(until(lambda: screen.size() == (1920, 1440)), f'Alt+Enter fills the screen (is {screen.size()})')
        # The window takes its new size at once, but the program may show
        # its first frame at that size a good part of a second later (the
        # mode change goes through the window manager): what counts is
        # what the window comes to show.
        report(windowed is not None and until(lambda: screen_through_blocks(screen, 3, 4) == windowed),
               'full screen, every screen pixel is 3x4, the same screen')
        screen.key('Return', 'Alt_L')
        report(until(lambda: screen.size() == (1280, 1050)), f'Alt+Enter again gives the window back (is {screen.size()})')
        report(windowed is not None and until(lambda: screen_through_blocks(screen, 2, 3) == windowed),
               'back in the window, 2x3 again')


def main():
    title_and_minimum_size(sys.argv[1])
    integer_scale(sys.argv[1])
    if failures:
        sys.exit(1)
    print('window desktop: title, minimum size and whole-number scaling as they should be')


if __name__ == '__main__':
    main()
