"""Integrated loudness (ITU-R BS.1770, K-weighted and gated) of a mono signal, in LUFS.

The music tracks are levelled with it so that no flight sounds louder than another.
"""

import math


def _biquad(signal, b, a):
    b0, b1, b2 = (v / a[0] for v in b)
    a1, a2 = a[1] / a[0], a[2] / a[0]
    x1 = x2 = y1 = y2 = 0.0
    out = []
    append = out.append
    for x in signal:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        append(y)
    return out


def k_weighted(signal, rate):
    """The signal through BS.1770's two stages, a high shelf for the head and a high pass,
    designed for any rate (at 48 kHz they are the standard's own coefficients)."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0)
    shelf_a = (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    pass_b = (1.0, -2.0, 1.0)
    pass_a = (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return _biquad(_biquad(signal, shelf_b, shelf_a), pass_b, pass_a)


def integrated(signal, rate):
    """LUFS of the whole signal: 400 ms blocks every 100 ms, gated at -70 LUFS and 10 LU
    under the mean."""
    weighted = k_weighted(signal, rate)
    block, step = int(0.4 * rate), int(0.1 * rate)
    squares = [v * v for v in weighted]
    energies = []
    running = sum(squares[:block])
    for start in range(0, len(squares) - block + 1, step):
        if start:
            running += sum(squares[start + block - step:start + block]) - sum(squares[start - step:start])
        energies.append(max(running, 0.0) / block)

    def loudness(z):
        return -0.691 + 10 * math.log10(z) if z > 0 else -math.inf

    gated = [z for z in energies if loudness(z) > -70]
    if not gated:
        return -math.inf
    relative = loudness(sum(gated) / len(gated)) - 10
    kept = [z for z in gated if loudness(z) > relative]
    return loudness(sum(kept) / len(kept))
