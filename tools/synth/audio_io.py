"""Writing rendered sounds: 16-bit mono WAV, then OGG Vorbis for the game."""

import shutil
import struct
import subprocess
import wave
import zlib

from osc import RATE, SynthError


def to_pcm(signal):
    """Float samples in [-1, 1] to little-endian 16-bit; anything louder is a bug upstream."""
    over = max((abs(v) for v in signal), default=0.0)
    if over > 1.0:
        raise SynthError(f"signal peaks at {over:.3f}, above full scale")
    return struct.pack(f"<{len(signal)}h", *(int(round(v * 32767.0)) for v in signal))


def write_wav(path, signal):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(to_pcm(signal))


def encoder():
    """The command that turns a WAV into an OGG file: oggenc, or sox where it is missing."""
    if shutil.which("oggenc"):
        return "oggenc"
    if shutil.which("sox"):
        return "sox"
    raise SynthError("neither oggenc (Debian vorbis-tools) nor sox is installed")


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2:
            raise SynthError(f"{path} is not 16-bit audio")
        frames = w.readframes(w.getnframes())
    count = len(frames) // 2
    return [v / 32768.0 for v in struct.unpack(f"<{count}h", frames)]


def decoded_peak(ogg_path, scratch_wav):
    """Peak of the OGG file as the game will hear it: lossy coding can overshoot."""
    result = subprocess.run(["sox", str(ogg_path), "-b", "16", str(scratch_wav)], capture_output=True, text=True)
    if result.returncode != 0:
        raise SynthError(f"sox could not decode {ogg_path.name}: {result.stderr.strip()}")
    return max((abs(v) for v in read_wav(scratch_wav)), default=0.0)


def write_ogg(signal, wav_path, ogg_path, tool, ceiling=0.97):
    """Encodes the signal, and turns it down and encodes again if decoding would clip."""
    for _ in range(10):
        write_wav(wav_path, signal)
        encode_ogg(wav_path, ogg_path, tool)
        got = decoded_peak(ogg_path, wav_path.with_suffix(".check.wav"))
        if got <= ceiling:
            return
        wanted = max(abs(v) for v in signal) * ceiling / got * 0.98
        signal = _rescale(signal, wanted)
    raise SynthError(f"{ogg_path.name} still clips after encoding")


def _rescale(signal, new_peak):
    old = max(abs(v) for v in signal)
    return [v * new_peak / old for v in signal]


def quality(ogg_path):
    """Vorbis quality: the effects' short transients want 4; the long music tracks, most of the
    browser's download, sound the same to a player at 1 on a phone's speaker."""
    name = ogg_path.stem
    music = name == "menu" or (len(name) == 5 and name.startswith("game") and name[4].isdigit())
    return "1" if music else "4"


def encode_ogg(wav_path, ogg_path, tool):
    # A fixed stream serial keeps the OGG files byte-identical from run to run.
    serial = zlib.crc32(ogg_path.name.encode()) & 0x7FFFFFFF
    q = quality(ogg_path)
    if tool == "oggenc":
        cmd = ["oggenc", "-Q", "-q", q, "--serial", str(serial), "-o", str(ogg_path), str(wav_path)]
    else:
        cmd = ["sox", str(wav_path), "-C", q, str(ogg_path)]
    result = subprocess.run(cmd, capture_output=True, text=True)
    if result.returncode != 0:
        raise SynthError(f"{tool} failed on {wav_path.name}: {result.stderr.strip()}")
