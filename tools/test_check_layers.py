"""Tests of the layer check on small trees: python3 -m unittest discover -s tools -p 'test_*.py'"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import check_layers  # noqa: E402

# A tree shaped as the game is: each file includes the headers listed for it.
SOUND = {
    "src/engine/node.hpp": [],
    "src/engine/sdl/window.cpp": ["engine/node.hpp"],
    "src/engine/headless/audio.cpp": ["../node.hpp"],
    "src/game/core/app.hpp": ["engine/node.hpp"],
    "src/game/pilots/jsy.hpp": ["game/core/app.hpp"],
    "src/game/flight/ui_game.hpp": ["game/pilots/jsy.hpp", "game/core/app.hpp"],
    "src/game/flight/fx/spark.hpp": ["game/flight/ui_game.hpp"],
    "src/game/scene/game_scene.cpp": ["game/flight/ui_game.hpp"],
    "src/host/host.cpp": ["game/scene/game_scene.cpp", "engine/headless/audio.cpp"],
    "src/automation/session.cpp": ["host/host.cpp"],
    "apps/aerolane/main.cpp": ["automation/session.cpp", "engine/sdl/window.cpp", "<vector>"],
}


def tree(folder, files):
    for name, included in files.items():
        path = Path(folder) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        lines = [f"#include {i}" if i.startswith("<") else f'#include "{i}"' for i in included]
        path.write_text("\n".join(lines) + "\n")


class LayerCheck(unittest.TestCase):
    def problems(self, extra):
        with tempfile.TemporaryDirectory() as repo:
            tree(repo, {**SOUND, **extra})
            return check_layers.check(repo)

    def test_the_game_shape_passes(self):
        self.assertEqual(self.problems({}), [])

    def test_broken_rules_are_named(self):
        cases = [
            ("lower includes higher", {"src/game/core/video.cpp": ["game/flight/ui_game.hpp"]},
             "src/game/core/video.cpp:1: game core (src/game/core) may not include feature"),
            ("engine includes a backend", {"src/engine/loop.cpp": ["engine/sdl/window.cpp"]},
             "engine (src/engine) may not include backend"),
            ("backend includes the game", {"src/engine/sdl/text.cpp": ["game/core/app.hpp"]},
             "backend (src/engine/sdl) may not include game core"),
            ("backends include each other", {"src/engine/sdl/text.cpp": ["engine/headless/audio.cpp"]},
             "backend (src/engine/sdl) may not include backend"),
            ("host stands below automation", {"src/host/relaunch.cpp": ["automation/session.cpp"]},
             "host (src/host) may not include automation"),
            ("two features both ways", {"src/game/pilots/seat.cpp": ["game/flight/ui_game.hpp"]},
             "loop: src/game/flight -> src/game/pilots (src/game/flight/ui_game.hpp:1); "
             "src/game/pilots -> src/game/flight (src/game/pilots/seat.cpp:1)"),
            ("three features round", {"src/game/menu/m.hpp": ["game/flight/ui_game.hpp"],
                                      "src/game/pilots/seat.cpp": ["game/menu/m.hpp"]},
             "loop: src/game/flight -> src/game/pilots"),
            ("a folder and its subfolder both ways", {"src/game/flight/shot.cpp": ["fx/spark.hpp"]},
             "loop: src/game/flight -> src/game/flight/fx"),
            ("a folder without a layer", {"src/misc/util.cpp": ["engine/node.hpp"]},
             "src/misc/util.cpp:1: src/misc is in no layer"),
            ("an include out of the layers", {"src/engine/clock.cpp": ["../../tests/fixture.hpp"],
                                              "tests/fixture.hpp": []},
             "includes tests/fixture.hpp, which is in no layer"),
        ]
        for name, extra, expected in cases:
            with self.subTest(name):
                found = self.problems(extra)
                self.assertTrue(any(expected in p for p in found), found)


# A game's content, and an engine that names some of it.
CONTENT = {
    "assets/sprites/catalog.tsv": "path\tfile\twidth\theight\nplane/role0\tp.png\t1\t1\n"
                                  "map/bg0\tm.png\t1\t1\n",
    "assets/anim/clips.tsv": "# clips\nboom\t1\t0\n",
    "assets/audio/menu.ogg": "",
    "assets/data/all_data.csv": "",
}


class EngineNames(unittest.TestCase):
    def problems(self, engine_source):
        with tempfile.TemporaryDirectory() as repo:
            for name, text in {**CONTENT, "src/engine/draw.cpp": engine_source}.items():
                path = Path(repo) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return check_layers.engine_names(Path(repo))

    def test_content_named_in_code_is_found(self):
        cases = [
            ("a sprite", 'auto s = "plane/role0";', '"plane/role0" names the game\'s sprite'),
            ("a numbered family", 'auto s = "map/bg" + n;', '"map/bg" names the game\'s sprite'),
            ("a clip", 'if (c == "boom") {}', '"boom" names the game\'s clip'),
            ("a sound", 'play("menu");', '"menu" names the game\'s sound'),
            ("a table", 'read("all_data.csv");', '"all_data.csv" names the game\'s table'),
        ]
        for name, code, expected in cases:
            with self.subTest(name):
                found = self.problems("#include <string>\n" + code + "\n")
                self.assertEqual(len(found), 1, found)
                self.assertIn("src/engine/draw.cpp:2: " + expected, found[0])

    def test_comments_and_other_words_pass(self):
        code = ('// plays "menu" and "boom"\n/* "plane/role0" */\nauto s = "the store";\n'
                '#include "engine/boom.hpp"\n')
        self.assertEqual(self.problems(code), [])


if __name__ == "__main__":
    unittest.main()
