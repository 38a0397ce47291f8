// Reads the pixels of a browser screenshot (8-bit RGB or RGBA PNG, not interlaced) so a
// test can tell a drawn picture from a blank one without a picture library.
import { inflateSync } from 'node:zlib';

const CHANNELS = { 2: 3, 6: 4 };  // PNG colour type -> bytes per pixel

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

export function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, bpp = 0;
  const idat = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString('latin1', pos + 4, pos + 8);
    const body = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      bpp = CHANNELS[body[9]];
      if (body[8] !== 8 || !bpp || body[12] !== 0) throw new Error('unsupported PNG layout');
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * bpp;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = pixels.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= bpp ? row[i - bpp] : 0;
      const upLeft = i >= bpp ? up[i - bpp] : 0;
      const predictor = [0, left, up[i], (left + up[i]) >> 1, paeth(left, up[i], upLeft)][filter];
      row[i] = (src[i] + predictor) & 0xff;
    }
  }
  return { width, height, bpp, pixels };
}

// How much a picture shows: the number of distinct colours (to 4 bits a channel) and the
// share of the commonest one.
export function pictureStats(buffer) {
  const { width, height, bpp, pixels } = decodePng(buffer);
  const counts = new Map();
  for (let i = 0; i < pixels.length; i += bpp) {
    const key = ((pixels[i] >> 4) << 8) | ((pixels[i + 1] >> 4) << 4) | (pixels[i + 2] >> 4);
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return {
    width,
    height,
    colours: counts.size,
    dominantShare: Math.max(...counts.values()) / (width * height),
  };
}
