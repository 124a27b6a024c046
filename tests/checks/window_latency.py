#!/usr/bin/python3
"""Time from input to screen in the real window.

Runs orvale in the X server named by DISPLAY, sends pointer moves, keys and
a Pencil press through the XTest extension after pauses of different
lengths, in the main loop and in each kind of modal wait, and waits until
the window's pixels change. The time taken is measured against the
program's own record of its frames (ORVALE_FRAME_LOG): from the moment the
input was sent to the first frame the program showed after it. What this
test reads of the window only says that the change did show, however late
a loaded machine lets this script look. A case that took longer is tried
again, up to three times in all: a machine busy with other work can hold the
program or the X server back once, while input that waits for the program's
next idle wake-up (a second) misses the bound on nearly every try. Prints
one line per case, with every try, and exits 1 when a case missed the bound
on all its tries.

Usage: window_latency.py ORVALE_BINARY
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xwindow import FrameLog, Orvale  # noqa: E402

# A generous bound: the program presents within a frame of about 8 ms (a
# press alone waits up to 40 ms for the other button of a chord); what this
# guards against is input left waiting for the next idle wake-up.
BOUND_MS = 100
# A change that has not shown by then never will.
GIVE_UP_S = 5.0
PAUSES_S = (0.1, 0.3, 0.5, 1.2)
TRIES = 3


def main():
    frames = FrameLog(os.path.abspath('frames.log'))
    failures = []
    with Orvale(sys.argv[1], frame_log=frames.path) as app:
        screen = app.screen
        shown_at = [time.monotonic()]  # when the last change showed

        def timed(pause, act):
            """Milliseconds from the input to the frame that showed it, or
            None when the window never changed."""
            # The pause runs from the moment the previous change showed; the
            # screen is quiet meanwhile, so the first frame after the input
            # is the one that shows it.
            before = screen.quiet_until(shown_at[0] + pause)
            sent = time.monotonic()
            act()
            changed = screen.wait_change(before, GIVE_UP_S) is not None
            shown_at[0] = time.monotonic()
            frame = frames.first_after(sent)
            return None if not changed or frame is None else (frame - sent) * 1000

        def case(what, pause, act, again=None):
            """`act(n)` makes the n-th try's change; `again`, an untimed
            step, makes the next try's change possible."""
            tries = []
            for n in range(TRIES):
                if n and again:
                    step(again)
                took = timed(pause, lambda: act(n))
                tries.append('never' if took is None else f'{took:.0f} ms')
                if took is not None and took <= BOUND_MS:
                    break
            ok = took is not None and took <= BOUND_MS
            print(f'{"ok" if ok else "FAILED"}: {what} after a {pause} s pause shows in {", then ".join(tries)}',
                  flush=True)
            if not ok:
                failures.append(what)

        def step(act):  # an untimed step that changes the screen
            before = screen.pixels()
            act()
            screen.wait_change(before)
            screen.settle()
            shown_at[0] = time.monotonic()

        at = app.window_at
        step(lambda: screen.key('space'))  # leave the title screen
        # Two places on the colour swatches, away from the canvas, whose
        # cells snap the pointer; each move goes to the other.
        spots = [at(x, 150) for x in (300, 340)]
        step(lambda: screen.move(*spots[0]))
        moves = [0]

        def to_other_spot(_):
            moves[0] += 1
            screen.move(*spots[moves[0] % 2])

        for pause in PAUSES_S:
            case('main loop: pointer move', pause, to_other_spot)
        # Each try a colour other than the one before.
        colours = [-1]

        def next_colour(_):
            colours[0] += 1
            screen.key(str(colours[0] % 9 + 1))

        for pause in PAUSES_S:
            case('main loop: colour key', pause, next_colour)
        # A Pencil press on the canvas plots at once, although a press
        # alone waits a little for the other button of a chord. Each try
        # presses on a pixel not yet plotted.
        presses = [0]

        def to_fresh_pixel():
            presses[0] += 1
            screen.move(*at(80 + 20 * presses[0], 100))

        for pause in PAUSES_S[:2]:
            step(to_fresh_pixel)
            case('main loop: Pencil press', pause, lambda _: screen.button(True),
                 again=lambda: (screen.button(False), to_fresh_pixel()))
            step(lambda: screen.button(False))

        # The modal waits poll the same way; one pointer move in each, back
        # and forth between two places.
        def between(first, second):
            return lambda n: screen.move(*at(*(first if n % 2 == 0 else second)))

        # A menu: F3 opens the File menu, Up and Down move its pointer, Esc
        # closes it.
        step(lambda: screen.key('F3'))
        case('menu: Up key', 0.3, lambda n: screen.key('Up' if n % 2 == 0 else 'Down'))
        case('menu: pointer move', 0.5, between((150, 60), (150, 75)))
        step(lambda: screen.key('Escape'))
        # A drag: with the Line tool, the line follows the pointer while the
        # button is held on the canvas.
        step(lambda: screen.move(*at(47, 262)))
        step(lambda: (screen.button(True), screen.button(False)))
        step(lambda: screen.move(*at(100, 60)))
        step(lambda: screen.button(True))
        case('drag: pointer move', 0.2, between((180, 170), (140, 190)))
        step(lambda: screen.button(False))
        # The file dialog: R asks for a tile set to read; Esc cancels.
        step(lambda: screen.key('r'))
        case('file dialog: pointer move', 0.2, between((300, 120), (340, 140)))
        step(lambda: screen.key('Escape'))
        # Help: F1 shows its first page; Esc closes it.
        step(lambda: screen.key('F1'))
        case('help: pointer move', 0.2, between((330, 150), (290, 170)))
        step(lambda: screen.key('Escape'))
        # A YES/NO box: Q asks before quitting (the tile has changed); N
        # answers no.
        step(lambda: screen.key('q'))
        case('YES/NO box: pointer move', 0.2, between((400, 40), (360, 60)))
        step(lambda: screen.key('n'))

        code = app.quit()
        if code != 0:
            print(f'FAILED: orvale ended with exit code {code}')
            failures.append('exit')
    if failures:
        sys.exit(1)
    print('window latency: every change showed within', BOUND_MS, 'ms')


if __name__ == '__main__':
    main()
