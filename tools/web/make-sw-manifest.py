#!/usr/bin/python3
"""Writes BUILD_DIR/sw.js: web/sw.js with the list of every file of the build and a hash of
their contents as the version, so each build gets a cache of its own and the browser sees
a changed worker whenever any file changed; and the version with the sizes of the files the
page downloads itself (as is, and compressed where compress.py wrote .gz and .br beside them)
into BUILD_DIR/index.html, for its loading bar and its cache.

    make-sw-manifest.py [BUILD_DIR]      # default build/web
"""

import argparse
import hashlib
import json
import re
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
TEMPLATE = REPO / "web" / "sw.js"
BUILD_LINE = re.compile(r"^const BUILD = .*;$", re.MULTILINE)
PAGE_LINE = re.compile(r"^(\s*<script>window\.AEROLANE_BUILD = ).*(;</script>)$", re.MULTILINE)
# The files the page's loader fetches itself (web/loader.js), compressed on the wire.
DOWNLOADED = ("aerolane.js", "aerolane.wasm", "aerolane.data", "aerolane-later.js",
              "aerolane-later.data", "aerolane-music.js", "aerolane-music.data", "aerolane-zh.js", "aerolane-zh.data", "aerolane-en.js",
              "aerolane-en.data")
COMPRESSED = (".br", ".gz")


def build_files(build_dir):
    """Every file of the build but the worker itself, as URLs relative to the page."""
    return sorted(p.relative_to(build_dir).as_posix() for p in build_dir.rglob("*")
                  if p.is_file() and p.name != "sw.js" and p.suffix not in COMPRESSED)


def page_without_build(text):
    """index.html as web/ has it: the version written into it is no part of the version."""
    return PAGE_LINE.sub(lambda m: m.group(1) + "{}" + m.group(2), text)


def version_of(build_dir, files):
    digest = hashlib.sha256()
    for name in files:
        content = (build_dir / name).read_bytes()
        if name == "index.html":
            content = page_without_build(content.decode("utf-8")).encode("utf-8")
        digest.update(name.encode() + b"\0")
        digest.update(hashlib.sha256(content).digest())
    return digest.hexdigest()[:16]


def download_sizes(build_dir):
    """Bytes of each file the loader fetches: as is, and as gzip and brotli where written."""
    sizes = {}
    for name in DOWNLOADED:
        path = build_dir / name
        if not path.is_file():
            continue
        entry = {"size": path.stat().st_size}
        for suffix in COMPRESSED:
            packed = path.with_name(path.name + suffix)
            if packed.is_file() and packed.stat().st_mtime >= path.stat().st_mtime:
                entry[suffix[1:]] = packed.stat().st_size
        sizes[name] = entry
    return sizes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", nargs="?", type=Path, default=REPO / "build" / "web")
    build_dir = parser.parse_args().build_dir.resolve()
    files = build_files(build_dir)
    if "index.html" not in files:
        sys.exit(f"{build_dir} has no index.html: copy the page in first")
    build = {"version": version_of(build_dir, files), "files": files}
    template = TEMPLATE.read_text(encoding="utf-8")
    if len(BUILD_LINE.findall(template)) != 1:
        sys.exit(f"{TEMPLATE} must have exactly one 'const BUILD = ...;' line")
    line = "const BUILD = " + json.dumps(build, indent=2) + ";"
    (build_dir / "sw.js").write_text(BUILD_LINE.sub(lambda _: line, template), encoding="utf-8")
    page = build_dir / "index.html"
    text = page.read_text(encoding="utf-8")
    if len(PAGE_LINE.findall(text)) != 1:
        sys.exit(f"{page} must have exactly one '<script>window.AEROLANE_BUILD = ...;</script>' line")
    info = json.dumps({"version": build["version"], "files": download_sizes(build_dir)})
    page.write_text(PAGE_LINE.sub(lambda m: m.group(1) + info + m.group(2), text), encoding="utf-8")
    print(f"{build_dir / 'sw.js'}: version {build['version']}, {len(files)} files")


if __name__ == "__main__":
    main()
