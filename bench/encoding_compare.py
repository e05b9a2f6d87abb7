#!/usr/bin/env python3
"""Documents in other encodings: the ASCII word and the Japanese word of the corpus searched
with one thread in the Shift-JIS documents with "auto" (the default) and with "Shift-JIS
only", and in a UTF-8 copy of the same documents, by zolvane-dive and by rg -j1 when ripgrep
is installed.

    python3 bench/encoding_compare.py --corpus /tmp/zolvane-corpus-100 --build build \
        [--rounds 9] [--keywords ascii,japanese]

The corpus is the one bench/make_corpus.py writes; the UTF-8 copy of its corpus/text goes to
corpus/text-utf8 beside it and is reused. Every run must find the manifest's hit count. The
runs rotate through the rounds; the report gives, for each keyword, each median (wall clock
and user + system time), the two ratios of zolvane-dive (UTF-8 over Shift-JIS, auto over
Shift-JIS only on the Shift-JIS tree) and the UTF-8 copy over rg -j1, in both measures.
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


def keyword_mode(bench, key, count_key, title, text, copy):
    """One keyword, one thread everywhere: the Shift-JIS tree with "Shift-JIS only" and with
    "auto", the UTF-8 copy, and rg -j1 on the UTF-8 copy."""
    word = bench.kw[key]
    one = ["-j", "1", "--attr", compare.ATTR_EXACT]
    runs = [
        bench.zolvane("zolvane-dive -j1, Shift-JIS tree, --encoding sjis", text, word,
                      one + ["--encoding", "sjis"]),
        bench.zolvane("zolvane-dive -j1, Shift-JIS tree, auto", text, word, one),
        bench.zolvane("zolvane-dive -j1, UTF-8 copy, auto", copy, word, one),
        bench.rg("rg -j1 -F, UTF-8 copy", copy, word, "-j1", "-F"),
    ]
    return compare.Mode("encodings-" + key, '%s "%s"' % (title, word),
                        bench.count("text", count_key), "corpus/text", runs)


def report(mode, rounds):
    print("%s, %d rounds, medians of one run (wall clock, and user + system seconds of the" %
          (mode.title, rounds))
    print("same runs, which a loaded machine disturbs less):")
    print()
    print("| run | median s | median CPU s | hits |")
    print("|---|---|---|---|")
    for run in mode.runs:
        m, cpu = compare.median(run), compare.cpu_median(run)
        shown = "%.3f | %.3f" % (m, cpu) if m is not None else "%s | " % run.problem
        print("| %s | %s | %s |" % (run.label, shown, run.hits))
    print()
    for name, median in (("wall", compare.median), ("CPU", compare.cpu_median)):
        sjis_only, auto, utf8, rg = (median(r) for r in mode.runs)
        if None in (sjis_only, auto, utf8):
            continue
        print("%s: UTF-8 copy / Shift-JIS tree (auto) %.2f" % (name, utf8 / auto))
        print("%s: Shift-JIS tree, auto / Shift-JIS only %.3f" % (name, auto / sjis_only))
        if rg is not None:
            print("%s: UTF-8 copy / rg -j1 on the UTF-8 copy %.2f" % (name, utf8 / rg))
    print()
    for run in mode.runs:
        print("    " + " ".join(run.argv))
    print()


def main(argv):
    p = argparse.ArgumentParser()
    p.add_argument("--corpus", required=True)
    p.add_argument("--build", default="build")
    p.add_argument("--rounds", type=int, default=9)
    p.add_argument("--keywords", default="ascii,japanese")
    args = p.parse_args(argv)
    args.dive_missing = None
    bench = compare.Bench(args)
    try:
        text = bench.path("corpus", "text")
        copy = bench.path("corpus", "text-utf8")
        utf8_copy(text, copy)
        kinds = {"ascii": ("ascii_exact", "ASCII word"), "japanese": ("japanese", "Japanese word")}
        for key in args.keywords.split(","):
            count_key, title = kinds[key]
            mode = keyword_mode(bench, key, count_key, title, text, copy)
            compare.measure_mode(mode, args.rounds, bench.work)
            report(mode, args.rounds)
    finally:
        shutil.rmtree(bench.work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1:])
