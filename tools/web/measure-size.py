#!/usr/bin/python3
"""Prints what the browser build costs to download: each part's size as is and compressed
with gzip -9, as a web server would send it, and the total.

    measure-size.py [BUILD_DIR]      # default build/web

Parts: wasm, js (the runtime), data (tables, sprites, catalogs), font and sound (both inside
the data package, its file list in aerolane.js says where; and the menu's music, a package of
its own), later (the package loaded behind the menu: the enemies' sprites, the map, the
effects, the flights' music, the pilots' portraits, the other planes' pictures), words (the two packages of the sprites with words drawn in, one for each
language), page (HTML with the page's scripts in it, manifest, icons, worker).
"""

import argparse
import gzip
import json
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
PACKAGE = re.compile(r"loadPackage\((\{\"files\":.*?\})\)")
PARTS = ("wasm", "js", "data", "font", "sound", "later", "words", "page")
PACKAGES = {"aerolane-later.data": "later", "aerolane-music.data": "sound", "aerolane-zh.data": "words",
            "aerolane-en.data": "words"}
BUDGET = 8_000_000  # compressed bytes: a first visit on a phone's connection
COMPRESSED = (".br", ".gz")  # compress.py's copies, sent instead of their files


def sent_bytes(build_dir):
    """What a first visit moves with compress.py's copies: each file's brotli copy where there
    is one, else the file."""
    total = 0
    for path in build_dir.rglob("*"):
        if not path.is_file() or path.suffix in COMPRESSED:
            continue
        copy = path.with_name(path.name + ".br")
        total += (copy if copy.is_file() else path).stat().st_size
    return total


def part_of_packed(name):
    if name.endswith((".ttf", ".ttc", ".otf")):
        return "font"
    if name.endswith((".ogg", ".wav")):
        return "sound"
    return "data"


def packed_files(build_dir):
    """(part, bytes) of each file in aerolane.data, from the package list in aerolane.js."""
    data = (build_dir / "aerolane.data").read_bytes()
    match = PACKAGE.search((build_dir / "aerolane.js").read_text(encoding="utf-8"))
    if not match:
        sys.exit("aerolane.js holds no data package list (was it linked with --preload-file?)")
    for entry in json.loads(match.group(1))["files"]:
        # The packager writes an offset that is a multiple of 1000 as a float (3685000.0).
        yield part_of_packed(entry["filename"]), data[int(entry["start"]):int(entry["end"])]


def measure(build_dir):
    """Each part's (bytes, gzip -9 bytes), and the gzip -9 bytes of the whole download."""
    served = {part: [] for part in PARTS}
    for path in sorted(p for p in build_dir.rglob("*") if p.is_file()):
        if path.name == "aerolane.data" or path.suffix in COMPRESSED:
            continue
        part = PACKAGES.get(path.name) or {".wasm": "wasm", ".js": "js"}.get(path.suffix, "page")
        served["page" if path.name == "sw.js" else part].append(path.read_bytes())
    packed = {part: b"" for part in PARTS}
    for part, content in packed_files(build_dir):
        packed[part] += content
    sizes = {}
    for part in PARTS:
        # A served file is one response; a packed part is a run of the one package stream.
        files = served[part] + ([packed[part]] if packed[part] else [])
        sizes[part] = (sum(map(len, files)), sum(len(gzip.compress(f, 9)) for f in files))
    package = (build_dir / "aerolane.data").read_bytes()
    total = sum(len(gzip.compress(f, 9)) for files in served.values() for f in files)
    return sizes, total + len(gzip.compress(package, 9))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", type=Path, default=REPO / "build" / "web")
    build_dir = parser.parse_args().build_dir
    sizes, total = measure(build_dir)
    print(f"{'part':<8}{'bytes':>12}{'gzip -9':>12}")
    for part, (raw, sent) in sizes.items():
        print(f"{part:<8}{raw:>12,}{sent:>12,}")
    raw_total = sum(raw for raw, _ in sizes.values())
    print(f"{'total':<8}{raw_total:>12,}{total:>12,}")
    print(f"sent with the build's brotli copies: {sent_bytes(build_dir):,} bytes")
    if total > BUDGET:
        print(f"warning: the page downloads {total:,} bytes, over its budget of {BUDGET:,}",
              file=sys.stderr)

if __name__ == "__main__":
    main()
