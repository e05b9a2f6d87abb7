#!/usr/bin/env python3
"""The layering check on small source trees it makes itself: a clean tree passes, and each
way around the include folders, and each thing the check cannot place, fails it."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(sys.argv.pop(1))
LAYERS = ["platform", "files", "files/archives", "search", "results"]
FRONT_ENDS = ["cli", "dialogs", "app:dialogs"]
CLEAN = {
    "platform/Ports.h": "#pragma once\n#include <string>\n",
    "files/Walker.h": '#include "platform/Ports.h"\n',
    "files/archives/Cursor.h": '#include "files/Walker.h"\n#include "Cursor.h"\n',
    "search/Dive.cpp": '#include "../files/Walker.h"\n#include <files/archives/Cursor.h>\n',
    "results/List.h": '#include "search/Dive.cpp" // the dive\n',
    "dialogs/Box.h": '#include "results/List.h"\n',
    "dialogs/CMakeLists.txt": "",
    "app/Frame.cpp": '#include "dialogs/Box.h"\n#include <wx/frame.h>\n',
    "cli/main.cpp": '#include "results/List.h"\n',
}


def check(extra: dict[str, str]) -> subprocess.CompletedProcess:
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder) / "src"
        (pathlib.Path(folder) / "Outside.h").write_text("")
        for name, text in {**CLEAN, **extra}.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text)
        args = [sys.executable, SCRIPT, src, "--layers", *LAYERS, "--front-ends", *FRONT_ENDS]
        return subprocess.run(args, capture_output=True, text=True)


class CheckLayeringTest(unittest.TestCase):
    def test_a_tree_that_keeps_its_layers_passes(self):
        result = check({})
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_what_escapes_or_cannot_be_placed_fails(self):
        cases = {
            "relative upward": ({"search/Up.cpp": '#include "../results/List.h"\n'}, "of results"),
            "relative into the layer above": ({"files/Up.cpp": '#include "archives/Cursor.h"\n'},
                                              "of files/archives"),
            "upward through a lower folder": ({"files/Up.h": '#include <platform/../search/Dive.cpp>\n'},
                                              "of search"),
            "upward by the root": ({"search/Up.h": '#include "results/List.h"\n'}, "of results"),
            "one front end to another": ({"cli/Up.h": '#include "dialogs/Box.h"\n'}, "of dialogs"),
            "a macro": ({"search/Up.h": "#include HEADER\n"}, "cannot place include HEADER"),
            "unresolved": ({"search/Up.h": '#include "search/Gone.h"\n'}, "cannot resolve"),
            "unresolved in a layer": ({"search/Up.h": "#include <results/Gone.h>\n"}, "cannot resolve"),
            "out of src": ({"search/Up.h": '#include "../../Outside.h"\n'}, "leaves src/"),
            "new folder": ({"extra/New.h": ""}, "no layer"),
            "other kind of file": ({"search/New.hpp": ""}, "kind of file"),
            "file outside the layers": ({"New.h": ""}, "outside every layer"),
        }
        for name, (files, fault) in cases.items():
            with self.subTest(name):
                result = check(files)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(fault, result.stderr)


if __name__ == "__main__":
    unittest.main()
