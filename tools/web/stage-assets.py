#!/usr/bin/python3
"""Stages what the browser build packs into its data file (emcc --preload-file STAGE@/).

The folder mirrors the page's virtual file system:

    assets/data/*.csv         the tables, byte for byte (CRLF line ends, no final break)
    assets/anim/              the animation clip catalog
    assets/audio/*.ogg        sounds and music
    assets/sprites/catalog.tsv and the one PNG per sprite it names (no SVG sources)
    usr/share/fonts/truetype/wqy/wqy-microhei.ttc
                              the font subset, where the game looks for its font when no
                              fontconfig answers (the page has none)

With --later LATER what only flights show or play goes to LATER instead: the enemies' sprites
(assets/sprites/png/enemy/), the map the flights scroll over (assets/sprites/png/map/), the
flights' effects (assets/sprites/png/fx/), the pilots' portraits (assets/sprites/png/jsy/jsyN.png)
and the flights' music (game0.ogg ... game6.ogg). It is a second package, which the page loads behind
the menu.

    stage-assets.py [--out DIR] [--later LATER]   # default build/web-stage; both emptied first

DIR.contents (next to DIR) lists each staged file with its hash and changes only when the
staged bytes do: the link step depends on it, so unchanged assets cost no relink.
"""

import argparse
import hashlib
import re
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
ASSETS = REPO / "assets"
FONT_PATH = Path("usr/share/fonts/truetype/wqy/wqy-microhei.ttc")


def copy(src, dst):
    dst.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(src, dst)  # bytes only: the tables' line ends must survive


def copy_png_packed(src, dst):
    """Copies a PNG with its pixel data deflated at zlib's best level: the same image, about
    4% smaller than the sprite renderer writes it."""
    data = src.read_bytes()
    chunks, pixels, pos = [], b"", 8
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IDAT":
            if not pixels:
                chunks.append((b"IDAT", None))
            pixels += body
        else:
            chunks.append((kind, body))
    packed = zlib.compress(zlib.decompress(pixels), 9)
    if len(packed) >= len(pixels):
        copy(src, dst)
        return
    out = bytearray(data[:8])
    for kind, body in chunks:
        body = packed if body is None else body
        out += struct.pack(">I", len(body)) + kind + body
        out += struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    dst.parent.mkdir(parents=True, exist_ok=True)
    dst.write_bytes(out)


def catalog_files(catalog):
    """The files the sprite catalog names, relative to its folder; PNG only."""
    lines = catalog.read_text(encoding="utf-8").splitlines()
    files = []
    for number, line in enumerate(lines[1:], 2):
        if not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) < 2 or not fields[1].endswith(".png"):
            sys.exit(f"{catalog}:{number}: expected a PNG file in the second field: {line!r}")
        files.append(fields[1])
    return files


# The video a reward plays draws the flights' art too, each piece once it is in.
FLIGHT_ART = ("png/enemy/", "png/map/", "png/fx/")
# Only the pilots' screen shows the pilots' portraits; the menu opens it once they are in.
PILOT_PORTRAIT = re.compile(r"png/jsy/jsy\d+\.png")


def is_later_art(name):
    return name.startswith(FLIGHT_ART) or PILOT_PORTRAIT.fullmatch(name) is not None


def is_flight_music(sound):
    return re.fullmatch(r"game\d+\.ogg", sound.name) is not None


def stage(out, later):
    for folder in (out, later):
        if folder and folder.exists():
            shutil.rmtree(folder)
    if later:
        later.mkdir(parents=True)
    target = out / "assets"
    for table in sorted((ASSETS / "data").glob("*.csv")):
        copy(table, target / "data" / table.name)
    for clip_file in sorted((ASSETS / "anim").iterdir()):
        copy(clip_file, target / "anim" / clip_file.name)
    for sound in sorted((ASSETS / "audio").glob("*.ogg")):
        into = later / "assets" if later and is_flight_music(sound) else target
        copy(sound, into / "audio" / sound.name)
    sprites = ASSETS / "sprites"
    copy(sprites / "catalog.tsv", target / "sprites" / "catalog.tsv")
    for name in catalog_files(sprites / "catalog.tsv"):
        if not (sprites / name).is_file():
            sys.exit(f"{sprites / 'catalog.tsv'} names {name}, which does not exist")
        into = later / "assets" if later and is_later_art(name) else target
        copy_png_packed(sprites / name, into / "sprites" / name)
    subprocess.run([sys.executable, str(Path(__file__).with_name("subset-font.py")),
                    "--out", str(out / FONT_PATH)], check=True)


def write_contents(out):
    files = sorted(p for p in out.rglob("*") if p.is_file())
    text = "".join(f"{hashlib.sha256(p.read_bytes()).hexdigest()}  {p.relative_to(out).as_posix()}\n"
                   for p in files)
    contents = out.with_name(out.name + ".contents")
    if not contents.exists() or contents.read_text(encoding="utf-8") != text:
        contents.write_text(text, encoding="utf-8")
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=REPO / "build" / "web-stage")
    parser.add_argument("--later", type=Path, help="the folder of the package loaded later")
    args = parser.parse_args()
    out = args.out.resolve()
    later = args.later.resolve() if args.later else None
    stage(out, later)
    for folder in (out, later):
        if folder:
            files = write_contents(folder)
            print(f"{folder}: {len(files)} files, {sum(p.stat().st_size for p in files)} bytes")


if __name__ == "__main__":
    main()
