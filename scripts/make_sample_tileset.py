#!/usr/bin/env python3
"""Writes data/SAMPLE.TIL, the sample tile set that ships with the editor.

A tile set file is a plain run of 800-byte records, one per tile, at most 42:
40 rows of 20 bytes, top row first, two pixels to a byte with the left pixel
in the high nibble. The first 21 bytes of the file double as the author line
(text bytes 32..126, padded with zero bytes).

Every tile starts as the editor's blank tile (black, a three-pixel dark grey
edge along the left and bottom of a light grey face at columns 5..38, rows
1..34) and gets a picture on its face: nine circle tiles, nine bar tiles and
nine numeral tiles (1..9 each), the letters N, E, S and W, three coloured
symbols, four flowers and four seasons.

Usage: make_sample_tileset.py [OUTPUT]   (default: data/SAMPLE.TIL beside
this script's folder)
"""

import os
import sys

AUTHOR = "Orvale developers"

BLACK, BLUE, DARK_GREEN, CYAN, RED, MAGENTA, BROWN, LIGHT_GREY = range(8)
DARK_GREY, LIGHT_BLUE, GREEN, BRIGHT_CYAN, BRIGHT_RED, BRIGHT_MAGENTA, YELLOW, WHITE = range(8, 16)

FACE_LEFT, FACE_RIGHT, FACE_TOP, FACE_BOTTOM = 5, 38, 1, 34

# A 5x7 font for the characters the faces use; "#" is ink.
FONT = {
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"],
}


class Tile:
    def __init__(self):
        self.pixels = [[BLACK] * 40 for _ in range(40)]
        # The blank tile: dark grey edge cut diagonally at its ends, then the face.
        for r in range(4, 38):
            self.pixels[r][1] = DARK_GREY
        for r in range(3, 37):
            self.pixels[r][2] = DARK_GREY
        for r in range(2, 36):
            self.pixels[r][3] = DARK_GREY
        for c in range(2, 36):
            self.pixels[38][c] = DARK_GREY
        for c in range(3, 37):
            self.pixels[37][c] = DARK_GREY
        for c in range(4, 38):
            self.pixels[36][c] = DARK_GREY
        self.box(FACE_LEFT, FACE_TOP, FACE_RIGHT, FACE_BOTTOM, LIGHT_GREY)

    def plot(self, c, r, colour):
        # Pictures stay on the face.
        if FACE_LEFT <= c <= FACE_RIGHT and FACE_TOP <= r <= FACE_BOTTOM:
            self.pixels[r][c] = colour

    def box(self, c1, r1, c2, r2, colour):
        for r in range(r1, r2 + 1):
            for c in range(c1, c2 + 1):
                self.pixels[r][c] = colour

    def face_box(self, c1, r1, c2, r2, colour):
        for r in range(r1, r2 + 1):
            for c in range(c1, c2 + 1):
                self.plot(c, r, colour)

    def frame(self, c1, r1, c2, r2, colour):
        for c in range(c1, c2 + 1):
            self.plot(c, r1, colour)
            self.plot(c, r2, colour)
        for r in range(r1, r2 + 1):
            self.plot(c1, r, colour)
            self.plot(c2, r, colour)

    def disc(self, cx, cy, radius, colour, ring=None):
        for r in range(cy - radius, cy + radius + 1):
            for c in range(cx - radius, cx + radius + 1):
                d = (c - cx) ** 2 + (r - cy) ** 2
                if d <= radius * radius + radius // 2:
                    inner = (radius - 1) ** 2 + (radius - 1) // 2
                    self.plot(c, r, ring if ring is not None and d > inner else colour)

    def line(self, c1, r1, c2, r2, colour):
        dc, dr = abs(c2 - c1), -abs(r2 - r1)
        sc, sr = (1 if c1 < c2 else -1), (1 if r1 < r2 else -1)
        err = dc + dr
        while True:
            self.plot(c1, r1, colour)
            if c1 == c2 and r1 == r2:
                return
            e2 = 2 * err
            if e2 >= dr:
                err += dr
                c1 += sc
            if e2 <= dc:
                err += dc
                r1 += sr

    def glyph(self, ch, c, r, colour, scale=1):
        for gy, row in enumerate(FONT[ch]):
            for gx, bit in enumerate(row):
                if bit == "#":
                    self.face_box(c + gx * scale, r + gy * scale,
                                  c + gx * scale + scale - 1, r + gy * scale + scale - 1, colour)

    def corner_number(self, n, colour):
        # A small index digit in the top-left corner of the face.
        self.glyph(str(n), FACE_LEFT + 1, FACE_TOP + 1, colour)

    def record(self):
        out = bytearray()
        for row in self.pixels:
            for i in range(0, 40, 2):
                out.append((row[i] << 4) | row[i + 1])
        return bytes(out)


# Centres (column, row) of 1..9 pips on the face, like dice and cards.
PIP_LAYOUTS = {
    1: [(21, 17)],
    2: [(21, 9), (21, 26)],
    3: [(13, 9), (21, 17), (29, 26)],
    4: [(13, 9), (29, 9), (13, 26), (29, 26)],
    5: [(13, 9), (29, 9), (21, 17), (13, 26), (29, 26)],
    6: [(13, 8), (29, 8), (13, 17), (29, 17), (13, 27), (29, 27)],
    7: [(12, 7), (21, 7), (30, 7), (13, 17), (29, 17), (13, 27), (29, 27)],
    8: [(13, 6), (29, 6), (13, 13), (29, 13), (13, 21), (29, 21), (13, 28), (29, 28)],
    9: [(12, 8), (21, 8), (30, 8), (12, 17), (21, 17), (30, 17), (12, 26), (21, 26), (30, 26)],
}


def circle_tile(n):
    t = Tile()
    radius = 6 if n == 1 else (4 if n <= 5 else 3)
    colours = [BLUE, GREEN, BRIGHT_RED]
    for i, (c, r) in enumerate(PIP_LAYOUTS[n]):
        t.disc(c, r, radius, colours[i % 3] if n > 1 else BRIGHT_RED, ring=BLUE)
    return t


def bar_tile(n):
    t = Tile()
    # Bars stand in up to three rows of up to three.
    rows = [n] if n <= 3 else ([n - n // 2, n // 2] if n <= 6 else [3, n - 6, 3])
    height = {1: 26, 2: 12, 3: 8}[len(rows)]
    top = FACE_TOP + 3
    for row_index, count in enumerate(rows):
        r1 = top + row_index * (height + 3)
        width = 5
        total = count * width + (count - 1) * 4
        c = 22 - total // 2
        for i in range(count):
            colour = BRIGHT_RED if (n == 1 or (row_index == 1 and i == count // 2 and n % 2)) else DARK_GREEN
            t.face_box(c, r1, c + width - 1, r1 + height - 1, colour)
            t.face_box(c + 2, r1 + 1, c + 2, r1 + height - 2, GREEN)
            c += width + 4
    return t


def numeral_tile(n):
    t = Tile()
    t.glyph(str(n), 14, 4, BLUE, scale=3)
    # A red mark under the numeral sets the suit apart.
    t.face_box(10, 28, 33, 30, RED)
    t.face_box(12, 31, 31, 31, BRIGHT_RED)
    return t


def letter_tile(ch):
    t = Tile()
    t.glyph(ch, 14, 6, BLACK, scale=3)
    t.frame(9, 3, 34, 32, DARK_GREY)
    return t


def symbol_tile(kind):
    t = Tile()
    if kind == 0:  # a red square with a frame
        t.frame(10, 5, 33, 29, BRIGHT_RED)
        t.frame(11, 6, 32, 28, BRIGHT_RED)
        t.face_box(16, 11, 27, 23, RED)
    elif kind == 1:  # a green diamond
        for r in range(0, 13):
            t.face_box(21 - r, 4 + r, 22 + r, 4 + r, GREEN)
            t.face_box(21 - r, 30 - r, 22 + r, 30 - r, GREEN)
        t.line(21, 5, 21, 29, DARK_GREEN)
    else:  # a blue frame, empty inside
        t.frame(9, 4, 34, 30, BLUE)
        t.frame(10, 5, 33, 29, LIGHT_BLUE)
        t.frame(11, 6, 32, 28, BLUE)
    return t


def flower_tile(n):
    t = Tile()
    petal = [BRIGHT_MAGENTA, YELLOW, BRIGHT_RED, BRIGHT_CYAN][n - 1]
    for dc, dr in [(0, -7), (7, 0), (0, 7), (-7, 0), (5, -5), (5, 5), (-5, 5), (-5, -5)]:
        t.disc(22 + dc, 16 + dr, 3, petal)
    t.disc(22, 16, 3, YELLOW if petal != YELLOW else BROWN)
    t.line(22, 24, 22, 33, DARK_GREEN)
    t.line(22, 30, 27, 27, GREEN)
    t.corner_number(n, RED)
    return t


def season_tile(n):
    t = Tile()
    if n == 1:  # spring: a green leaf
        for r in range(6, 29):
            half = min(r - 6, 28 - r) // 2 + 1
            t.face_box(22 - half, r, 22 + half, r, GREEN)
        t.line(22, 5, 22, 32, DARK_GREEN)
    elif n == 2:  # summer: the sun
        t.disc(22, 17, 7, YELLOW, ring=BROWN)
        for dc, dr in [(0, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1)]:
            t.line(22 + dc * 10, 17 + dr * 10, 22 + dc * 13, 17 + dr * 13, BRIGHT_RED)
    elif n == 3:  # autumn: a falling brown leaf and a red one
        t.disc(17, 13, 6, BROWN)
        t.disc(27, 23, 5, RED)
        t.line(11, 19, 17, 13, BLACK)
        t.line(32, 28, 27, 23, BLACK)
    else:  # winter: a snowflake
        for dc, dr in [(1, 0), (0, 1), (1, 1), (1, -1)]:
            t.line(22 - dc * 11, 17 - dr * 11, 22 + dc * 11, 17 + dr * 11, BLUE)
        t.disc(22, 17, 2, BRIGHT_CYAN)
    t.corner_number(n, BLUE)
    return t


def build_set():
    tiles = [circle_tile(n) for n in range(1, 10)]
    tiles += [bar_tile(n) for n in range(1, 10)]
    tiles += [numeral_tile(n) for n in range(1, 10)]
    tiles += [letter_tile(ch) for ch in "NESW"]
    tiles += [symbol_tile(k) for k in range(3)]
    tiles += [flower_tile(n) for n in range(1, 5)]
    tiles += [season_tile(n) for n in range(1, 5)]
    assert len(tiles) == 42
    data = bytearray(b"".join(t.record() for t in tiles))
    field = AUTHOR.encode("ascii")
    assert len(field) <= 21 and all(32 <= b <= 126 for b in field)
    data[0:21] = field + bytes(21 - len(field))
    return bytes(data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "SAMPLE.TIL")
    data = build_set()
    assert len(data) == 33600
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
