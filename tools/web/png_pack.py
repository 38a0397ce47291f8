"""Smaller PNGs, the same pixels: the pixel data filtered and deflated the way that makes it
smallest. The sprite renderer picks a filter for each row by libpng's guess, which for flat
drawn art is often worse than no filter at all (the large plane pictures shrink by a fifth).

No filter, Sub and Up are tried on every row alike, and the rows' own filters, each deflated at
zlib's best level; the smallest wins (Average and Paeth on every row never came out smaller for
this art, and cost the most time). Only the pixel data chunks change. Images this does not
read (palettes, less than 8 bits a sample, interlaced) keep their filters and are only deflated
again.
"""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # by colour type; 3 (palette) is left as it is


def chunks(data):
    """The chunks of a PNG as (kind, body), its pixel data as one (b"IDAT", None), and that data."""
    if data[:8] != SIGNATURE:
        raise ValueError("not a PNG")
    parts, pixels, pos = [], b"", 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IDAT":
            if not pixels:
                parts.append((b"IDAT", None))
            pixels += body
        else:
            parts.append((kind, body))
    return parts, pixels


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfiltered(raw, stride, height, step):
    """The rows of pixel bytes under the filtered data `raw`."""
    rows, prev = [], bytes(stride)
    for r in range(height):
        start = r * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 2:
            line = bytearray((x + b) & 0xFF for x, b in zip(line, prev))
        elif kind in (1, 3, 4):
            for i in range(stride):
                a = line[i - step] if i >= step else 0
                if kind == 1:
                    guess = a
                elif kind == 3:
                    guess = (a + prev[i]) >> 1
                else:
                    guess = paeth(a, prev[i], prev[i - step] if i >= step else 0)
                line[i] = (line[i] + guess) & 0xFF
        elif kind:
            raise ValueError(f"row {r} has filter {kind}")
        rows.append(bytes(line))
        prev = line
    return rows


NONE, SUB, UP = 0, 1, 2
TRIED = (NONE, SUB, UP)


def filtered_row(kind, line, prev, step):
    """One row of pixel bytes under filter `kind` (one of TRIED), the row above being `prev`."""
    if kind == NONE:
        return line
    if kind == SUB:
        return bytes((x - a) & 0xFF for x, a in zip(line, bytes(step) + line[:-step]))
    return bytes((x - b) & 0xFF for x, b in zip(line, prev))


def filtered(rows, step, kind):
    """The rows as filtered data, every row with filter `kind` (one of TRIED)."""
    out, prev = bytearray(), bytes(len(rows[0]))
    for line in rows:
        out.append(kind)
        out += filtered_row(kind, line, prev, step)
        prev = line
    return bytes(out)


def pack(data):
    """The PNG `data` at its smallest by the filters above; `data` itself when nothing is smaller."""
    parts, pixels = chunks(data)
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", parts[0][1])
    raw = zlib.decompress(pixels)
    candidates = [raw]
    if colour in CHANNELS and depth >= 8 and interlace == 0:
        step = CHANNELS[colour] * depth // 8
        rows = unfiltered(raw, width * step, height, step)
        candidates += [filtered(rows, step, kind) for kind in TRIED]
    packed = min((zlib.compress(c, 9) for c in candidates), key=len)
    if len(packed) >= len(pixels):
        return data
    out = bytearray(SIGNATURE)
    for kind, body in parts:
        body = packed if body is None else body
        out += struct.pack(">I", len(body)) + kind + body
        out += struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return bytes(out)


def pixels_of(data):
    """The unfiltered pixel rows of a PNG this module reads: to compare two images."""
    parts, pixels = chunks(data)
    width, height, depth, colour, _, _, _ = struct.unpack(">IIBBBBB", parts[0][1])
    step = CHANNELS[colour] * depth // 8
    return unfiltered(zlib.decompress(pixels), width * step, height, step)
