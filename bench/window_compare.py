#!/usr/bin/env python3
"""The desktop program's dive against zolvane-dive on the same tree, in one run.

Two cases: a word with many hit lines on a generated tree (FILES documents of LINES lines
"検索の行" in 20 folders, 100,000 hit lines by default) and the rare Japanese word of the
benchmark corpus (bench/make_corpus.py; its manifest names the word). The desktop program
runs under xvfb-run with rows and counters painting (bench/window_dive); zolvane-dive keeps
the same rows (--format rows, output discarded) and is timed by its --times figure, the
dive alone. Both dive DIVES times in one process and every dive but the first is timed: a
user's window has painted Japanese rows before (the first paint of them loads fonts). Rounds alternate between the two;
the report gives medians and the ratios window / command line.

usage: bench/window_compare.py [--build build] [--rounds 7] [--files 2000 --lines 50]
                               [--corpus /tmp/zolvane-corpus-400]
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

DIVES = 4


def write_tree(root, files, lines):
    text = "検索の行\n".encode("cp932") * lines
    for i in range(files):
        folder = os.path.join(root, "d%d" % (i % 20))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "%d.txt" % i), "wb") as f:
            f.write(text)


def window_seconds(build, area, keyword):
    out = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                          os.path.join(build, "bench", "window_dive"), "--dives", str(DIVES),
                          "--area", area, keyword],
                         check=True, capture_output=True, text=True).stdout
    found = re.findall(r"dive (\d+): (\d+) rows in ([\d.]+) s", out)
    if len(found) != DIVES:
        sys.exit("window_dive printed no times: " + out)
    return [float(f[2]) for f in found[1:]], int(found[-1][1])


def cli_seconds(build, area, keyword, home):
    """The dives' own times (--times), the first left out."""
    argv = [os.path.join(build, "zolvane-dive"), "--times", "--repeat", str(DIVES), "-a", area,
            "--max-lines", "10000000", "--format", "rows", keyword]
    done = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          env=dict(os.environ, ZOLVANE_HOME=home))
    stderr = done.stderr.decode(errors="replace")
    found = re.findall(r"dive (\d+) of \d+: ([\d.]+) s", stderr)
    if done.returncode not in (0, 1) or len(found) != DIVES:
        sys.exit("zolvane-dive failed: " + stderr)
    return [float(f[1]) for f in found[1:]]


def measure(label, build, area, keyword, rounds, home):
    window, dive, rows = [], [], 0
    for _ in range(rounds):
        seconds, rows = window_seconds(build, area, keyword)
        window.extend(seconds)
        dive.extend(cli_seconds(build, area, keyword, home))
    w, d = statistics.median(window), statistics.median(dive)
    print("| %s | %d | %.3f s | %.3f s | %.2f |" % (label, rows, w, d, w / d))


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", default="build")
    p.add_argument("--rounds", type=int, default=7)
    p.add_argument("--files", type=int, default=2000)
    p.add_argument("--lines", type=int, default=50)
    p.add_argument("--corpus", default="/tmp/zolvane-corpus-400")
    args = p.parse_args()
    with tempfile.TemporaryDirectory(prefix="zolvane-window-compare-") as tmp:
        home = os.path.join(tmp, "home")
        os.makedirs(home)
        tree = os.path.join(tmp, "tree")
        write_tree(tree, args.files, args.lines)
        print("| dive | rows | desktop program | zolvane-dive | ratio |")
        print("|---|---:|---:|---:|---:|")
        measure("many hit lines (%d x %d)" % (args.files, args.lines), args.build, tree,
                "検索", args.rounds, home)
        manifest = os.path.join(args.corpus, "manifest.json")
        if os.path.exists(manifest):
            word = json.load(open(manifest, encoding="utf-8"))["keywords"]["japanese"]
            measure("rare word %s (corpus text)" % word, args.build,
                    os.path.join(args.corpus, "corpus", "text"), word, args.rounds, home)
        else:
            print("(no corpus at %s: python3 bench/make_corpus.py --out %s --mb 100)"
                  % (args.corpus, args.corpus))


if __name__ == "__main__":
    main()
