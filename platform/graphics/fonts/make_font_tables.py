#!/usr/bin/env python3
"""Writes the two linked-in fonts of the graphics library as C++ tables.

    python3 platform/graphics/fonts/make_font_tables.py [--check]

Sources (Debian packages, read at generation time only):
  - console-setup-linux: /usr/share/consolefonts/Uni2-VGA8.psf.gz, an 8x8
    VGA console font with a Unicode table. Each code page 437 character is
    mapped to its Unicode code point and drawn with the glyph the font's
    table gives for it.
  - hershey-fonts-data: /usr/share/hershey-fonts/rowmant.jhf, Hershey Roman
    Triplex, one line per character from ASCII 32 on.

Writes platform/graphics/fonts/font8x8_table.cpp and platform/graphics/fonts/triplex_table.cpp
next to this script. With --check nothing is written; the exit status says
whether the committed tables match what the sources give.
"""

import gzip
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PSF_PATH = "/usr/share/consolefonts/Uni2-VGA8.psf.gz"
JHF_PATH = "/usr/share/hershey-fonts/rowmant.jhf"

# Code page 437 as Unicode. 0..31 and 127 are the display symbols the
# adapter shows for those codes (smileys, arrows, the house), not controls.
CP437_LOW = (
    "\u0000\u263A\u263B\u2665\u2666\u2663\u2660\u2022"
    "\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
    "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8"
    "\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC"
)
CP437 = (CP437_LOW + bytes(range(32, 127)).decode("ascii") + "\u2302"
         + bytes(range(128, 256)).decode("cp437"))
assert len(CP437) == 256

# Characters the console font has no glyph for. These few are our own
# drawings, in the font's style (two-pixel verticals, column 7 empty).
OWN_GLYPHS = {
    0: [0x00] * 8,                                               # NUL: blank
    16: [0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00],       # right triangle
    17: [0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00],       # left triangle
    158: [0xE0, 0x90, 0x94, 0xEE, 0x84, 0x84, 0x83, 0x00],      # peseta "Pt"
    236: [0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00],      # infinity
    239: [0x00, 0x7C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0x00],      # intersection
    240: [0x00, 0x7E, 0x00, 0x7E, 0x00, 0x7E, 0x00, 0x00],      # identical to
}
# 169 (reversed not sign) is the font's not sign (170) mirrored.
MIRRORED_GLYPHS = {169: "\u00AC"}


def read_psf(path):
    """Returns (glyphs, unicode -> glyph index) of a PSF1 font with a table."""
    data = gzip.open(path).read()
    if data[:2] != b"\x36\x04":
        sys.exit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    if height != 8 or not mode & 0x02:
        sys.exit(f"{path}: expected an 8-row font with a Unicode table")
    count = 512 if mode & 0x01 else 256
    glyphs = [data[4 + i * 8: 12 + i * 8] for i in range(count)]
    table = {}
    pos, index = 4 + count * 8, 0
    while pos + 2 <= len(data) and index < count:
        (value,) = struct.unpack_from("<H", data, pos)
        pos += 2
        if value == 0xFFFF:
            index += 1
        elif value == 0xFFFE:  # combining sequences follow: not needed here
            while True:
                (value,) = struct.unpack_from("<H", data, pos)
                pos += 2
                if value == 0xFFFF:
                    break
            index += 1
        else:
            table.setdefault(value, index)
    return glyphs, table


def reverse_bits(byte):
    return int(f"{byte:08b}"[::-1], 2)


def font8x8_rows():
    glyphs, table = read_psf(PSF_PATH)
    rows = []
    for code in range(256):
        if code in OWN_GLYPHS:
            rows.append((OWN_GLYPHS[code], "own drawing"))
        elif code in MIRRORED_GLYPHS:
            source = glyphs[table[ord(MIRRORED_GLYPHS[code])]]
            rows.append(([(reverse_bits(b) << 1) & 0xFF for b in source],
                         f"U+{ord(MIRRORED_GLYPHS[code]):04X} mirrored"))
        else:
            point = ord(CP437[code])
            if point not in table:
                sys.exit(f"no glyph for code {code} (U+{point:04X})")
            rows.append((list(glyphs[table[point]]), f"U+{point:04X}"))
    return rows


def read_jhf(path):
    """Returns, for ASCII 32..126, (left, right, strokes) in font units."""
    glyphs = []
    with open(path, encoding="ascii") as source:
        lines = [line.rstrip("\n") for line in source if line.strip()]
    for line in lines[: 126 - 32 + 1]:
        count = int(line[5:8])
        body = line[8:]
        if len(body) != 2 * count:
            sys.exit(f"{path}: bad glyph line {line[:8]!r}")
        left, right = ord(body[0]) - 82, ord(body[1]) - 82
        strokes, current = [], []
        for i in range(1, count):
            a, b = body[2 * i], body[2 * i + 1]
            if (a, b) == (" ", "R"):
                if current:
                    strokes.append(current)
                current = []
            else:
                current.append((ord(a) - 82, ord(b) - 82))
        if current:
            strokes.append(current)
        glyphs.append((left, right, strokes))
    if len(glyphs) != 95:
        sys.exit(f"{path}: expected 95 glyphs from ASCII 32")
    # The file gives J (glyph 3010) an empty cell, "JJ", so it would take no
    # room and run into the next letter; the Roman J of the other weights
    # has the cell "JZ" (-8..8), which fits its strokes (-6..6) as well.
    left, right, strokes = glyphs[ord("J") - 32]
    if (left, right) == (-8, -8):
        glyphs[ord("J") - 32] = (-8, 8, strokes)
    return glyphs


def c_char_comment(code):
    ch = chr(code)
    return {"\\": "backslash", "/": "slash", "*": "star"}.get(ch, ch)


def font8x8_source():
    out = [
        "// Generated by platform/graphics/fonts/make_font_tables.py from Uni2-VGA8.psf",
        "// (console-setup-linux). Do not edit; see SOURCES.md.",
        "",
        '#include "platform/graphics/fonts/font8x8.h"',
        "",
        "namespace gfx::fonts {",
        "",
        "// Code page 437, 8 rows per character, top row first, bit 7 leftmost.",
        "const std::uint8_t Font8x8[256][8] = {",
    ]
    for code, (glyph, origin) in enumerate(font8x8_rows()):
        cells = ", ".join(f"0x{b:02X}" for b in glyph)
        out.append(f"    {{{cells}}},  // {code:3d} {origin}")
    out += ["};", "", "}  // namespace gfx::fonts", ""]
    return "\n".join(out)


def triplex_source():
    glyphs = read_jhf(JHF_PATH)
    out = [
        "// Generated by platform/graphics/fonts/make_font_tables.py from rowmant.jhf",
        "// (Hershey Roman Triplex, hershey-fonts-data). Do not edit; see SOURCES.md.",
        "",
        '#include "platform/graphics/fonts/triplex.h"',
        "",
        "namespace gfx::fonts {",
        "",
        "// Stroke points in font units (x right, y down, baseline y = 9);",
        "// a point with x = PenUp ends one stroke and starts the next.",
        "const StrokePoint TriplexPoints[] = {",
    ]
    index, table = 0, []
    for code, (left, right, strokes) in enumerate(glyphs, start=32):
        points = []
        for n, stroke in enumerate(strokes):
            if n:
                points.append("{PenUp, 0}")
            points += [f"{{{x}, {y}}}" for x, y in stroke]
        table.append((code, left, right, index, len(points)))
        if points:
            out.append(f"    // {code} {c_char_comment(code)}")
            line = "   "
            for p in points:
                if len(line) + len(p) + 2 > 96:
                    out.append(line)
                    line = "   "
                line += " " + p + ","
            out.append(line)
        index += len(points)
    out += [
        "};",
        "",
        f"const std::size_t TriplexPointCount = {index};",
        "",
        "// Per character from ASCII 32: left and right edge of its cell (the",
        "// advance is right - left), first point, point count.",
        "const StrokeGlyph TriplexGlyphs[TriplexGlyphCount] = {",
    ]
    for code, left, right, first, count in table:
        out.append(f"    {{{left}, {right}, {first}, {count}}},  // {code} {c_char_comment(code)}")
    out += ["};", "", "}  // namespace gfx::fonts", ""]
    return "\n".join(out)


def main():
    check = "--check" in sys.argv[1:]
    outputs = {
        os.path.join(HERE, "font8x8_table.cpp"): font8x8_source(),
        os.path.join(HERE, "triplex_table.cpp"): triplex_source(),
    }
    stale = []
    for path, text in outputs.items():
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if current != text:
            stale.append(path)
            if not check:
                with open(path, "w", encoding="utf-8") as target:
                    target.write(text)
    if check and stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
