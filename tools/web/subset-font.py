#!/usr/bin/python3
"""Cuts the game's Chinese font down to the characters it can draw, for the browser build.

The desktop opens all of WenQuanYi Micro Hei (5 MB); the page only needs the characters of
the game's texts: every C++ string literal in src/ and every cell of the data tables, plus
printable ASCII for numbers and names made at run time.

    subset-font.py --out FONT.ttf     # writes the subset, then checks it
    subset-font.py --check FONT.ttf   # exit 1, naming each character and where it is used,
                                      # when a text needs a glyph FONT lacks

Runs with Debian's python (fontTools); pyftsubset comes with the fonttools package.
"""

import argparse
import csv
import io
import subprocess
import sys
import tempfile
from pathlib import Path

from fontTools.ttLib import TTFont

REPO = Path(__file__).resolve().parents[2]
SOURCE_FONT = Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
ASCII_PRINTABLE = "".join(chr(c) for c in range(0x20, 0x7F))

SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "0": "\0", "a": "\a", "b": "\b",
                  "f": "\f", "v": "\v", "\\": "\\", "'": "'", '"': '"', "?": "?"}
ENCODING_PREFIXES = ("u8", "u", "U", "L")


def decode_escapes(body):
    """The characters of a non-raw literal's body; escapes of UTF-8 bytes are left out."""
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        e = body[i + 1]
        if e in "uU":
            width = 4 if e == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif e == "x":
            j = i + 2
            while j < len(body) and body[j] in "0123456789abcdefABCDEF":
                j += 1
            value = int(body[i + 2:j], 16)
            if value < 0x80:  # above: one byte of a UTF-8 sequence, not a character
                out.append(chr(value))
            i = j
        elif e in "01234567":
            j = i + 1
            while j < len(body) and j < i + 4 and body[j] in "01234567":
                j += 1
            value = int(body[i + 1:j], 8)
            if value < 0x80:
                out.append(chr(value))
            i = j
        else:
            out.append(SIMPLE_ESCAPES.get(e, e))
            i += 2
    return "".join(out)


def string_literals(text):
    """(line, characters) of each string literal in C++ source; comments and character
    literals are skipped."""
    found, i, line, n = [], 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif c == '"' or c == "'" or c == "R":
            i, line = _literal(text, i, line, found)
        elif c.isalnum() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            prefix = next((p for p in ENCODING_PREFIXES if word in (p, p + "R")), None)
            if prefix is not None and j < n and text[j] == '"':
                i, line = _literal(text, j - (1 if word.endswith("R") else 0), line, found)
            else:
                i = j
        else:
            i += 1
    return found


def _literal(text, i, line, found):
    """Reads the literal (or identifier starting with R) at i; returns the new position."""
    if text[i] == "R":
        if not text.startswith('R"', i):
            return i + 1, line
        open_paren = text.index("(", i)
        closing = ")" + text[i + 2:open_paren] + '"'
        end = text.index(closing, open_paren)
        found.append((line, text[open_paren + 1:end]))
        return end + len(closing), line + text.count("\n", i, end)
    quote, j = text[i], i + 1
    while text[j] != quote:
        j += 2 if text[j] == "\\" else 1
    if quote == '"':
        found.append((line, decode_escapes(text[i + 1:j])))
    return j + 1, line


def table_cells(path):
    """(row, characters) of each cell of a data table (UTF-8, CRLF line ends)."""
    text = path.read_bytes().decode("utf-8-sig")
    return [(r, cell) for r, row in enumerate(csv.reader(io.StringIO(text)), 1) for cell in row]


def drawable(c):
    return c.isprintable() or c == " "


def needed_characters(src, data):
    """Each character the game can draw -> where it first appears ("file:line")."""
    where = {c: "printable ASCII" for c in ASCII_PRINTABLE}
    for path in sorted(p for p in src.rglob("*") if p.suffix in (".cpp", ".hpp")):
        for line, chars in string_literals(path.read_text(encoding="utf-8")):
            for c in chars:
                if drawable(c):
                    where.setdefault(c, f"{path.relative_to(src.parent)}:{line}")
    for path in sorted(data.glob("*.csv")):
        for row, chars in table_cells(path):
            for c in chars:
                if drawable(c):
                    where.setdefault(c, f"{path.relative_to(data.parent.parent)}: row {row}")
    return where


def missing_from(font_path, where):
    cmap = TTFont(font_path, fontNumber=0).getBestCmap()
    return [(c, where[c]) for c in sorted(where) if ord(c) not in cmap]


def write_subset(out, chars):
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as text:
        text.write("".join(sorted(chars)))
        text.flush()
        # Hinting stays (only an eighth of the size) so texts rasterise as on the desktop.
        # FFTM is a font editor's timestamp pyftsubset cannot cut.
        subprocess.run(["pyftsubset", str(SOURCE_FONT), "--font-number=0",
                        f"--text-file={text.name}", f"--output-file={out}",
                        "--notdef-outline", "--drop-tables+=FFTM"], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--out", type=Path, help="write the subset font here, then check it")
    mode.add_argument("--check", type=Path, help="only check this font")
    parser.add_argument("--src", type=Path, default=REPO / "src")
    parser.add_argument("--data", type=Path, default=REPO / "assets" / "data")
    args = parser.parse_args()

    where = needed_characters(args.src, args.data)
    font = args.check or args.out
    if args.out:
        write_subset(args.out, where)
    missing = missing_from(font, where)
    for c, place in missing:
        print(f"{font.name} lacks U+{ord(c):04X} {c!r}, used in {place}", file=sys.stderr)
    if missing:
        return 1
    print(f"{font}: {len(where)} characters, {font.stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
