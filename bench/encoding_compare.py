#!/usr/bin/env python3
"""Documents in other encodings: the Japanese word of the corpus searched in the Shift-JIS
documents with "auto" (the default) and with "Shift-JIS only", and in a UTF-8 copy of the
same documents, by zolvane-dive and by rg -j1 when ripgrep is installed.

    python3 bench/encoding_compare.py --corpus /tmp/zolvane-corpus-100 --build build [--rounds 9]

The corpus is the one bench/make_corpus.py writes; the UTF-8 copy of its corpus/text goes to
corpus/text-utf8 beside it and is reused. Every run must find the manifest's hit count. The
runs rotate through the rounds; the report gives each median (wall clock and user + system
time), the two ratios of zolvane-dive (UTF-8 over Shift-JIS, auto over Shift-JIS only on the
Shift-JIS tree) and rg for reference, in both measures.
"""

import argparse
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compare  # noqa: E402  (the runner, the hit counts and the medians of the comparison)


def utf8_copy(text, copy):
    """corpus/text with every document converted from CP932 to UTF-8 (made once)."""
    done = os.path.join(copy, ".complete")
    if os.path.exists(done):
        return
    shutil.rmtree(copy, ignore_errors=True)
    for folder, _, files in os.walk(text):
        target = os.path.join(copy, os.path.relpath(folder, text))
        os.makedirs(target, exist_ok=True)
        for name in files:
            with open(os.path.join(folder, name), "rb") as f:
                data = f.read().decode("cp932")
            with open(os.path.join(target, name), "wb") as f:
                f.write(data.encode("utf-8"))
    open(done, "w").close()


def main(argv):
    p = argparse.ArgumentParser()
    p.add_argument("--corpus", required=True)
    p.add_argument("--build", default="build")
    p.add_argument("--rounds", type=int, default=9)
    args = p.parse_args(argv)
    args.dive_missing = None
    bench = compare.Bench(args)
    try:
        text = bench.path("corpus", "text")
        copy = bench.path("corpus", "text-utf8")
        utf8_copy(text, copy)
        word = bench.kw["japanese"]
        exact = ["--attr", compare.ATTR_EXACT]
        runs = [
            bench.zolvane("zolvane-dive, Shift-JIS tree, --encoding sjis", text, word, exact + ["--encoding", "sjis"]),
            bench.zolvane("zolvane-dive, Shift-JIS tree, auto", text, word, exact),
            bench.zolvane("zolvane-dive, UTF-8 copy, auto", copy, word, exact),
            bench.rg("rg -j1 -F, UTF-8 copy", copy, word, "-j1", "-F"),
        ]
        mode = compare.Mode("encodings", 'Japanese word "%s"' % word, bench.count("text", "japanese"),
                            "corpus/text", runs)
        compare.measure_mode(mode, args.rounds, bench.work)
        print("Japanese word, %d rounds, medians of one run (wall clock, and user + system" %
              args.rounds)
        print("seconds of the same runs, which a loaded machine disturbs less):")
        print()
        print("| run | median s | median CPU s | hits |")
        print("|---|---|---|---|")
        for run in runs:
            m, cpu = compare.median(run), compare.cpu_median(run)
            shown = "%.3f | %.3f" % (m, cpu) if m is not None else "%s | " % run.problem
            print("| %s | %s | %s |" % (run.label, shown, run.hits))
        print()
        for name, median in (("wall", compare.median), ("CPU", compare.cpu_median)):
            sjis_only, auto, utf8, rg = (median(r) for r in runs)
            if None in (sjis_only, auto, utf8):
                continue
            print("%s: UTF-8 copy / Shift-JIS tree (auto) %.2f" % (name, utf8 / auto))
            print("%s: Shift-JIS tree, auto / Shift-JIS only %.3f" % (name, auto / sjis_only))
            if rg is not None:
                print("%s: rg -j1 on the UTF-8 copy / Shift-JIS tree (auto) %.2f" % (name, rg / auto))
        print()
        for run in runs:
            print("    " + " ".join(run.argv))
    finally:
        shutil.rmtree(bench.work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1:])
