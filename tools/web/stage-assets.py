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

With --later LATER what the menu never shows goes to LATER instead: the enemies' sprites
(assets/sprites/png/enemy/), the map the flights scroll over (assets/sprites/png/map/), the
flights' effects (assets/sprites/png/fx/), the pilots' portraits (assets/sprites/png/jsy/jsyN.png),
the large pictures of the planes but the first (plane/role_bigN_0.png), the planes' name plates
and the results' title in both languages, and the flights' music (game0.ogg ... game6.ogg). It
is a second package, which the page loads behind the menu.

With --music DIR the menu's music (menu.ogg) goes to DIR: a package of its own, which the page
loads first behind the menu.

With --language LANG=DIR (zh and en) the other sprites with words drawn in (the loading cover,
the logo) go to DIR, one folder for each language: the page loads the player's language before the menu and the other's behind it.

    stage-assets.py [--out DIR] [--later LATER] [--music DIR] [--language LANG=DIR]...
                                     # default build/web-stage; every folder emptied first

Each PNG is copied at its smallest (png_pack.py), the packed copies kept in DIR.png-cache for
the next run. DIR.contents (next to DIR) lists each staged file with its hash and changes only when the
staged bytes do: the link step depends on it, so unchanged assets cost no relink.
"""

import argparse
import hashlib
import re
import shutil
import subprocess
import sys
from pathlib import Path

import png_pack

REPO = Path(__file__).resolve().parents[2]
ASSETS = REPO / "assets"
FONT_PATH = Path("usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
PACKER = Path(png_pack.__file__).read_bytes()


def copy(src, dst):
    dst.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(src, dst)  # bytes only: the tables' line ends must survive


def copy_png_packed(src, dst, cache):
    """Copies a PNG at its smallest (png_pack.py: the same pixels, a fifth smaller for some),
    kept in `cache` by the hash of its bytes and of the packer, as packing takes a while."""
    data = src.read_bytes()
    key = hashlib.sha256(PACKER + data).hexdigest()
    kept = cache / f"{key}.png"
    if not kept.is_file():
        cache.mkdir(parents=True, exist_ok=True)
        kept.write_bytes(png_pack.pack(data))
    copy(kept, dst)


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
# Shown only by screens that open once the package is in: the pilots' portraits (the pilots'
# screen), the large pictures of the planes but a new player's first (the hangar, the records,
# the challenge card), and in both languages the planes' name plates (the hangar) and the
# results' title (after a flight).
LATER_ART = re.compile(r"png/(en/)?(jsy/jsy\d+|plane/role_big[1-9]_0|plane/ui_role_info\d+_0"
                       r"|ui/result_title)\.png")


def is_later_art(name):
    return name.startswith(FLIGHT_ART) or LATER_ART.fullmatch(name) is not None


# Sprites with words drawn in come in both languages: the English one under png/en/, the
# Chinese one at the same path without it.
ENGLISH = "png/en/"


def language_of(name, names):
    """"en" or "zh" for a sprite with words drawn in, None for one that has no words."""
    if name.startswith(ENGLISH):
        return "en"
    return "zh" if ENGLISH + name.removeprefix("png/") in names else None


def is_flight_music(sound):
    return re.fullmatch(r"game\d+\.ogg", sound.name) is not None


def stage(out, later, music, languages, cache):
    for folder in (out, later, music, *languages.values()):
        if folder and folder.exists():
            shutil.rmtree(folder)
    for folder in (later, music, *languages.values()):
        if folder:
            folder.mkdir(parents=True)
    target = out / "assets"
    for table in sorted((ASSETS / "data").glob("*.csv")):
        copy(table, target / "data" / table.name)
    for clip_file in sorted((ASSETS / "anim").iterdir()):
        copy(clip_file, target / "anim" / clip_file.name)
    for sound in sorted((ASSETS / "audio").glob("*.ogg")):
        into = later / "assets" if later and is_flight_music(sound) else target
        if music and sound.name == "menu.ogg":
            into = music / "assets"
        copy(sound, into / "audio" / sound.name)
    sprites = ASSETS / "sprites"
    copy(sprites / "catalog.tsv", target / "sprites" / "catalog.tsv")
    names = catalog_files(sprites / "catalog.tsv")
    known = set(names)
    for name in names:
        if not (sprites / name).is_file():
            sys.exit(f"{sprites / 'catalog.tsv'} names {name}, which does not exist")
        language = languages.get(language_of(name, known))
        if later and is_later_art(name):
            into = later / "assets"
        else:
            into = language / "assets" if language else target
        copy_png_packed(sprites / name, into / "sprites" / name, cache)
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
    parser.add_argument("--music", type=Path, help="the folder of the menu's music")
    parser.add_argument("--language", action="append", default=[], metavar="LANG=DIR",
                        help="the folder of one language's sprites with words (zh, en)")
    args = parser.parse_args()
    out = args.out.resolve()
    later = args.later.resolve() if args.later else None
    music = args.music.resolve() if args.music else None
    languages = {}
    for given in args.language:
        language, _, folder = given.partition("=")
        if language not in ("zh", "en") or not folder:
            parser.error(f"--language {given}: expected zh=DIR or en=DIR")
        languages[language] = Path(folder).resolve()
    stage(out, later, music, languages, out.with_name(out.name + ".png-cache"))
    for folder in (out, later, music, *languages.values()):
        if folder:
            files = write_contents(folder)
            print(f"{folder}: {len(files)} files, {sum(p.stat().st_size for p in files)} bytes")


if __name__ == "__main__":
    main()
