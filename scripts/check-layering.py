#!/usr/bin/env python3
"""Fails when a file under src/ reaches above its layer in a way include folders cannot stop.

Each layer and front end compiles with an include folder that shows only what it may use
(cmake/Layers.cmake), so "layer/X.h", <layer/X.h> and a macro naming either cannot reach
above it. What is left is found here: spellings relative to the including file
("../results/X.h", "archives/X.h" from files/), and anything this check cannot place: a
folder that is no layer, a file of another kind, an include it cannot resolve or that
leaves src/.

usage: check-layering.py SRC --layers LAYER... --front-ends NAME[:USES,...]...
"""
import argparse
import os
import pathlib
import re
import sys

INCLUDE = re.compile(r"^\s*#\s*include(?:_next)?\b\s*(.*?)\s*(?://.*|/\*.*)?$", re.M)
SOURCE_SUFFIXES = {".h", ".cpp", ".inc"}
BUILD_FILES = {"CMakeLists.txt"}


class Layering:
    def __init__(self, src: pathlib.Path, layers: list[str], front_ends: list[str]):
        self.src = src.resolve()
        self.layers = layers
        self.uses = {}
        for entry in front_ends:
            name, _, uses = entry.partition(":")
            self.uses[name] = [use for use in uses.split(",") if use]
        self.folders = set(layers) | set(self.uses)

    def allowed(self, source: str, target: str) -> bool:
        if source == target:
            return True
        if target in self.uses:
            return target in self.uses.get(source, [])
        if source in self.uses:
            return True
        return self.layers.index(target) < self.layers.index(source)

    def holds_folders(self, folder: str) -> bool:
        return any(placed.startswith(folder + "/") for placed in self.folders)

    def resolve(self, file: pathlib.Path, argument: str) -> tuple[str | None, str | None]:
        """The src-relative folder an include reaches, or why it cannot be placed."""
        if len(argument) < 2 or (argument[0], argument[-1]) not in {('"', '"'), ("<", ">")}:
            return None, f"cannot place include {argument}"
        name = argument[1:-1]
        bases = [file.parent, self.src] if argument[0] == '"' else [self.src]
        for base in bases:
            candidate = pathlib.Path(os.path.normpath(base / name))
            if candidate.is_file():
                candidate = candidate.resolve()
                if not candidate.is_relative_to(self.src):
                    return None, f"include {argument} leaves src/"
                return candidate.parent.relative_to(self.src).as_posix(), None
        first = pathlib.PurePosixPath(name).parts[0] if name else ""
        if argument[0] == '"' or ".." in name or first in self.first_parts():
            return None, f"cannot resolve include {argument}"
        return None, None  # a system header

    def first_parts(self) -> set[str]:
        return {folder.split("/")[0] for folder in self.folders}

    def faults(self) -> list[str]:
        faults = []
        for entry in sorted(self.src.rglob("*")):
            where = entry.relative_to(self.src).as_posix()
            if entry.is_dir():
                if where not in self.folders and not self.holds_folders(where):
                    faults.append(f"{where}: a folder that is no layer")
                continue
            folder = entry.parent.relative_to(self.src).as_posix()
            if folder not in self.folders:
                faults.append(f"{where}: a file outside every layer")
            elif entry.name in BUILD_FILES:
                pass
            elif entry.suffix not in SOURCE_SUFFIXES:
                faults.append(f"{where}: a kind of file that no layer holds")
            else:
                faults += self.include_faults(entry, where, folder)
        return faults

    def include_faults(self, file: pathlib.Path, where: str, source: str) -> list[str]:
        faults = []
        for argument in INCLUDE.findall(file.read_text(encoding="utf-8")):
            target, fault = self.resolve(file, argument)
            if fault:
                faults.append(f"{where}: {fault}")
            elif target is not None and not self.allowed(source, target):
                faults.append(f"{where}: {source} includes {argument} of {target}")
        return faults


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("src", type=pathlib.Path)
    parser.add_argument("--layers", nargs="+", required=True)
    parser.add_argument("--front-ends", nargs="*", default=[])
    args = parser.parse_args()
    faults = Layering(args.src, args.layers, args.front_ends).faults()
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
