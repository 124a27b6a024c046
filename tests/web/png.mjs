// Reads the snapshots orvale writes: 8-bit indexed PNGs whose pixel values
// are colour indices and whose palette is the program's.

import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

// `source`: a file name, or the file's bytes.
export function readIndexedPng(source) {
  const path = typeof source === 'string' ? source : 'snapshot';
  const data = typeof source === 'string' ? readFileSync(source) : source;
  let pos = 8;
  let width = 0, height = 0;
  let palette = [];
  const idat = [];
  while (pos < data.length) {
    const length = data.readUInt32BE(pos);
    const kind = data.toString('latin1', pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 3) throw new Error(`${path}: not an 8-bit indexed PNG`);
    } else if (kind === 'PLTE') {
      for (let i = 0; i + 2 < body.length; i += 3) palette.push([body[i], body[i + 1], body[i + 2]]);
    } else if (kind === 'IDAT') {
      idat.push(body);
    }
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const pixels = new Uint8Array(width * height);
  const stride = width + 1;
  for (let y = 0; y < height; y++) {
    const filter = raw[y * stride];
    for (let x = 0; x < width; x++) {
      const a = x ? pixels[y * width + x - 1] : 0;
      const b = y ? pixels[(y - 1) * width + x] : 0;
      const c = x && y ? pixels[(y - 1) * width + x - 1] : 0;
      let v = raw[y * stride + 1 + x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * width + x] = v & 255;
    }
  }
  return { width, height, palette, pixels };
}
