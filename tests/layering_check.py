#!/usr/bin/env python3
"""Fails when a source folder includes a header of a folder above it.

The engine is one chain of layers; each may include its own headers and those of the
layers below it. The front ends sit on top and never include one another.
"""
import pathlib
import re
import sys

LAYERS = [
    "platform",
    "core/text",
    "core/keyword",
    "core/match",
    "files",
    "files/archives",
    "settings",
    "search",
    "results",
    "document",
    "forms",
]
FRONT_ENDS = ["cli", "dialogs", "app"]  # app may use dialogs
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path: str) -> str | None:
    """The most specific layer or front end a path (relative to src/) lies in."""
    for name in sorted(LAYERS + FRONT_ENDS, key=len, reverse=True):
        if path == name or path.startswith(name + "/"):
            return name
    return None


def allowed(source: str, target: str) -> bool:
    if source == target:
        return True
    if target in FRONT_ENDS:
        return source == "app" and target == "dialogs"
    if source in FRONT_ENDS:
        return True
    return LAYERS.index(target) < LAYERS.index(source)


def main(src: pathlib.Path) -> int:
    faults = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in {".h", ".cpp", ".inc"}:
            continue
        source = layer_of(file.relative_to(src).as_posix())
        for header in INCLUDE.findall(file.read_text(encoding="utf-8")):
            target = layer_of(header)
            if source and target and not allowed(source, target):
                faults.append(f"{file.relative_to(src)}: {source} includes {header} of {target}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
