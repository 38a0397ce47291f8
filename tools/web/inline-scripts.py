#!/usr/bin/python3
"""Writes BUILD_DIR/index.html: web/index.html with each of its own scripts
(<script src="NAME" defer></script>, NAME a file of web/) written into the page itself.

On a slow link every file the page asks for waits its own round trip: with the scripts in the
page, the loading bar and its figures come with the page's first bytes instead of a round trip
later, and the scripts cost one response instead of five.

The scripts stand last in the body, so running them where they stand sees the same document
as running them deferred.

    inline-scripts.py BUILD_DIR
"""

import argparse
import re
import sys
from pathlib import Path

WEB = Path(__file__).resolve().parents[2] / "web"
SCRIPT = re.compile(r'<script src="([\w.-]+\.js)" defer></script>')


def inlined(page):
    def script(match):
        source = WEB / match.group(1)
        if not source.is_file():
            sys.exit(f"{WEB / 'index.html'} names {match.group(1)}, which is not in {WEB}")
        text = source.read_text(encoding="utf-8")
        if "</script" in text.lower():
            sys.exit(f"{source} holds '</script', which would end its script in the page")
        return "<script>\n" + text + "</script>"
    return SCRIPT.sub(script, page)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir", type=Path)
    build_dir = parser.parse_args().build_dir
    page = (WEB / "index.html").read_text(encoding="utf-8")
    (build_dir / "index.html").write_text(inlined(page), encoding="utf-8")


if __name__ == "__main__":
    main()
