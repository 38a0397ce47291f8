#!/usr/bin/python3
"""Writes NAME.br (brotli, best) and NAME.gz (gzip -9) beside each large file of the browser
build, so that a server (serve.py, or any static host that serves precompressed files) sends
them by the request's Accept-Encoding. A file whose compressed copies are newer is skipped;
one that compression does not shrink gets none.

    compress.py BUILD_DIR [NAME...]     # NAME: only these files; default every large file
"""

import argparse
import gzip
import sys
from pathlib import Path

import brotli

MIN_BYTES = 1024
# Formats that are compressed already: another pass gains nothing.
PACKED = {".png", ".ogg", ".br", ".gz", ".woff2"}
# A copy is written only when it is smaller than the original.
WORTH = 1.0


def large_files(build_dir):
    return sorted(p for p in build_dir.rglob("*")
                  if p.is_file() and p.suffix not in PACKED and p.stat().st_size >= MIN_BYTES)


def compress(path):
    """Writes the copies of `path` that are due; returns how many it wrote."""
    content = None
    written = 0
    for suffix, squeeze in ((".br", lambda b: brotli.compress(b, quality=11)),
                            (".gz", lambda b: gzip.compress(b, 9, mtime=0))):
        packed = path.with_name(path.name + suffix)
        if packed.is_file() and packed.stat().st_mtime >= path.stat().st_mtime:
            continue
        content = path.read_bytes() if content is None else content
        small = squeeze(content)
        if len(small) < len(content) * WORTH:
            packed.write_bytes(small)
            written += 1
        else:
            packed.unlink(missing_ok=True)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    if args.names:
        paths = [args.build_dir / name for name in args.names]
        missing = [str(p) for p in paths if not p.is_file()]
        if missing:
            sys.exit(f"no such file to compress: {', '.join(missing)}")
    else:
        paths = large_files(args.build_dir)
    written = sum(compress(p) for p in paths)
    print(f"{args.build_dir}: {len(paths)} files, {written} compressed copies written anew")


if __name__ == "__main__":
    main()
