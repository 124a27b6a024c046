#!/usr/bin/env python3
"""The colours of a rectangle of a snapshot, counted.

    snapshot_colours.py SNAPSHOT.png X1 Y1 X2 Y2

prints "COLOUR:COUNT" pairs, lowest colour first. The snapshot is an 8-bit
indexed PNG whose pixel values are the colour indices; it is decoded here,
so the window tests need no imaging library.
"""
import struct, sys, zlib
path, x1, y1, x2, y2 = sys.argv[1], *map(int, sys.argv[2:6])
data = open(path, 'rb').read()
pos, idat, width, height = 8, b'', 0, 0
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b'IHDR':
        width, height, depth, colour_type = struct.unpack('>IIBB', body[:10])
        assert depth == 8 and colour_type == 3, 'not an 8-bit indexed PNG'
    elif kind == b'IDAT':
        idat += body
    pos += 12 + length
raw, rows, prev = zlib.decompress(idat), [], bytearray(width)
for y in range(height):
    f, line = raw[y * (width + 1)], bytearray(raw[y * (width + 1) + 1:(y + 1) * (width + 1)])
    for x in range(width):
        a = line[x - 1] if x else 0
        b, c = prev[x], (prev[x - 1] if x else 0)
        if f == 1: line[x] = (line[x] + a) & 255
        elif f == 2: line[x] = (line[x] + b) & 255
        elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
counts = {}
for y in range(y1, y2 + 1):
    for x in range(x1, x2 + 1):
        counts[rows[y][x]] = counts.get(rows[y][x], 0) + 1
print(' '.join(f'{k}:{v}' for k, v in sorted(counts.items())))
