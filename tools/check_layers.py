#!/usr/bin/env python3
"""Checks that includes between source folders point down the layers and never loop, and that
the engine names none of the game's content.

Usage: check_layers.py [REPO]     exit 1 and one line per problem when an include breaks a rule
                                  or a string literal in src/engine names the game's content

Every folder under src/ and apps/ belongs to a unit: the deepest of its folders that LAYERS
names (a pattern ending in /* names each subfolder on its own). An include from one unit into
another must go to a layer that the including layer may use. Includes inside a unit (a folder
and its subfolders) are free, but over all folders no includes may form a loop: not two
features using each other, not a folder and its subfolder both ways.
"""

import re
import sys
from pathlib import Path

# Each layer: the folders it holds, and the layers its files may include. A layer that names
# itself lets its units include each other, as long as they form no loop.
LAYERS = {
    # The engine's parts, a folder for each concern: one library. `core` stands on nothing;
    # the scene, physics and platform parts still reach the parts beside them through
    # Engine::get() (src/engine/loop), so those folders may use each other.
    "engine": (["src/engine",
                "src/engine/loop",
                "src/engine/core",
                "src/engine/scene",
                "src/engine/physics",
                "src/engine/store",
                "src/engine/draw",
                "src/engine/platform",
                "src/engine/diagnostics",
               ], ["engine"]),
    # The art as SDL draws it (fonts, sprite pixels): shared by the SDL backend and by the
    # automation, which measures what the renderer would draw without a window.
    "art": (["src/engine/sdl_art"], ["engine"]),
    "backend": (["src/engine/*"], ["engine", "art"]),
    "game core": (["src/game/core"], ["engine"]),
    "feature": (["src/game/*"], ["engine", "game core", "feature"]),
    "scene": (["src/game/scene"], ["engine", "game core", "feature"]),
    "host": (["src/host"], ["engine", "art", "backend", "game core", "feature", "scene"]),
    "automation": (["src/automation"],
                   ["engine", "art", "backend", "game core", "feature", "scene", "host"]),
    # The SDL front end the desktop and the browser share: window, event pump, keys.
    "front end": (["src/frontend"],
                  ["engine", "art", "backend", "game core", "feature", "scene", "host"]),
    "app": (["apps/*"], ["engine", "art", "backend", "game core", "feature", "scene", "host",
                         "automation", "front end"]),
}
ROOTS = ("src", "apps")
INCLUDE_ROOT = "src"
SOURCE_SUFFIXES = {".cpp", ".hpp", ".h", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')


def unit_of(folder):
    """(unit folder, layer) of a repository-relative folder, or None where no layer holds it."""
    parts = folder.split("/")
    for depth in range(len(parts), 0, -1):
        candidate = "/".join(parts[:depth])
        parent = "/".join(parts[:depth - 1])
        # An exact name is more specific than its parent's /*: src/game/core is not a feature.
        for layer, (patterns, _) in LAYERS.items():
            if candidate in patterns:
                return candidate, layer
        for layer, (patterns, _) in LAYERS.items():
            if depth > 1 and parent + "/*" in patterns:
                return candidate, layer
    return None


def includes(repo):
    """(including file, line number, included file) for each include of a file in the repo."""
    for root in ROOTS:
        for path in sorted((repo / root).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                for base in (path.parent, repo / INCLUDE_ROOT):
                    target = (base / match.group(1)).resolve()
                    if target.is_file() and target.is_relative_to(repo):
                        yield path.relative_to(repo), number, target.relative_to(repo)
                        break


def find_loops(edges):
    """The folder loops of a graph {folder: {folder: where}}, each once, as folder lists."""
    index, low, stack, on_stack, loops = {}, {}, [], set(), []

    def visit(node):  # Tarjan's strongly connected components
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, {})):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                loops.append(sorted(component))

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return loops


def check(repo):
    """The problems of the repository's includes, one line each; empty when the layers hold."""
    repo = Path(repo).resolve()
    problems, edges = [], {}
    for source, number, target in includes(repo):
        where = f"{source}:{number}"
        src_folder, dst_folder = source.parent.as_posix(), target.parent.as_posix()
        if src_folder == dst_folder:
            continue
        src_unit, dst_unit = unit_of(src_folder), unit_of(dst_folder)
        if src_unit is None:
            problems.append(f"{where}: {src_folder} is in no layer "
                            "(add it to LAYERS in tools/check_layers.py)")
            continue
        if dst_unit is None:
            problems.append(f"{where}: includes {target}, which is in no layer")
            continue
        if not (src_unit[1] == dst_unit[1] == "engine"):
            edges.setdefault(src_folder, {}).setdefault(dst_folder, where)
        if src_unit[0] == dst_unit[0]:
            continue
        layer, allowed = src_unit[1], LAYERS[src_unit[1]][1]
        if dst_unit[1] not in allowed:
            may = ", ".join(allowed) or "nothing outside itself"
            problems.append(f"{where}: {layer} ({src_unit[0]}) may not include {dst_unit[1]} "
                            f"({target}); it may include: {may}")
    for loop in find_loops(edges):
        links = [f"{a} -> {b} ({edges[a][b]})" for a in loop for b in loop if b in edges.get(a, {})]
        problems.append("folders include each other in a loop: " + "; ".join(links))
    return problems + engine_names(repo)


# The game's content by name: its sprites, animation clips, sounds and tables.
CONTENT = [("sprite", "assets/sprites/catalog.tsv", lambda line: line.split("\t")[0]),
           ("clip", "assets/anim/clips.tsv", lambda line: line.split("\t")[0])]
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)


def content_names(repo):
    """{name: what it is} of every piece of content in the repository's assets."""
    names = {}
    for kind, listing, name_of in CONTENT:
        path = repo / listing
        if path.is_file():
            lines = path.read_text(encoding="utf-8").splitlines()
            for line in lines[1:]:
                if line and not line.startswith("#"):
                    names.setdefault(name_of(line), kind)
    for kind, folder, suffix in (("sound", "assets/audio", ".ogg"), ("table", "assets/data", ".csv")):
        for path in sorted((repo / folder).glob("*" + suffix)):
            names.setdefault(path.stem, kind)
            names.setdefault(path.name, kind)
    # A numbered family ("map/bg" for map/bg0..3) is named by its stem too.
    for name, kind in list(names.items()):
        stem = name.rstrip("0123456789")
        if stem != name and len(stem) > 2:
            names.setdefault(stem, kind + " family")
    return names


def engine_names(repo):
    """One problem for each string literal of src/engine that names the game's content: the game
    registers its content with the engine, which could then run another game."""
    names, problems = content_names(repo), []
    for path in sorted((repo / "src/engine").rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        text = path.read_text(encoding="utf-8")
        code = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), text)
        for number, line in enumerate(code.splitlines(), 1):
            if INCLUDE.match(line):
                continue
            for literal in LITERAL.findall(line):
                if literal in names:
                    problems.append(f"{path.relative_to(repo)}:{number}: \"{literal}\" names the "
                                    f"game's {names[literal]}; the game registers it with the engine")
    return problems


def main():
    repo = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
    problems = check(repo)
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
