#!/usr/bin/python3
"""Writes BUILD_DIR/sw.js: web/sw.js with the list of every file of the build and a hash of
their contents as the version, so each build gets a cache of its own and the browser sees
a changed worker whenever any file changed.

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


def build_files(build_dir):
    """Every file of the build but the worker itself, as URLs relative to the page."""
    return sorted(p.relative_to(build_dir).as_posix() for p in build_dir.rglob("*")
                  if p.is_file() and p.name != "sw.js")


def version_of(build_dir, files):
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0")
        digest.update(hashlib.sha256((build_dir / name).read_bytes()).digest())
    return digest.hexdigest()[:16]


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
    print(f"{build_dir / 'sw.js'}: version {build['version']}, {len(files)} files")


if __name__ == "__main__":
    main()
