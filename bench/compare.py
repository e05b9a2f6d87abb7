#!/usr/bin/env python3
"""The measuring half of compare.sh: runs every mode's tools in alternating order over a
corpus written by make_corpus.py and prints Markdown tables of medians and ratios.

usage: compare.py --corpus DIR --build DIR [--rounds N] [--modes a,b,...] [--memory DIR...]

A tool's time is reported only after its hit count equals the manifest's count for the mode
(lines for line modes, documents for the expression mode). Every ratio is the tool's median
divided by the median of a single-thread memchr scan over the same files, measured in the
same rounds: lower is faster.
"""
import argparse
import json
import os
import platform
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

RUN_TIMEOUT = 900  # seconds; a run still going then is killed and reported
GNU_TIME = "/usr/bin/time"

ATTR_EXACT = "100000000"   # Japanese text, nothing ignored
ATTR_NOCASE = "110000000"  # Japanese text, ignore case (the default method)
FUZZY_METHOD = "ファジー"   # ignore case and width, skip spaces and line breaks
LOOSE_METHOD = "ゆるやか"   # those and kana, compatibility forms, variants, kanji forms
MANY_WORD = "ta"           # in data, table, total, ...: on about 7% of the corpus lines


class Run:
    """One tool's command in one mode."""

    def __init__(self, label, argv, count="lines", env=None, setup=None, baseline=False):
        self.label = label
        self.argv = argv
        self.count = count          # "lines", "files", "hits" (memchr_scan) or None
        self.expected = None        # the hit count, when not the mode's
        self.env = env or {}
        self.setup = setup          # called before every run, not timed
        self.timed = None           # (seconds, stderr path) -> the seconds reported, or None
        self.baseline = baseline
        self.times = []
        self.cpu_times = []         # user + system seconds of the same runs
        self.rss_kb = 0
        self.hits = None
        self.problem = None         # why the run has no time ("not built", a mismatch, ...)


class Mode:
    def __init__(self, key, title, expected, files_in, runs):
        self.key, self.title, self.expected, self.files_in, self.runs = (
            key, title, expected, files_in, runs)


def spawn(argv, env, out_path, err_path):
    """Starts a command with its output in files and answers (seconds, wait status, user +
    system seconds)."""
    path = shutil.which(argv[0])
    if path is None:
        raise FileNotFoundError(argv[0])
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, "/dev/null", os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, out_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
        (os.POSIX_SPAWN_OPEN, 2, err_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
    ]
    start = time.perf_counter()
    pid = os.posix_spawn(path, argv, env, file_actions=actions)
    killer = threading.Timer(RUN_TIMEOUT, os.kill, (pid, signal.SIGKILL))
    killer.start()
    _, status, usage = os.wait4(pid, 0)
    seconds = time.perf_counter() - start
    killer.cancel()
    return seconds, status, usage.ru_utime + usage.ru_stime


def count_hits(run, out_path):
    with open(out_path, "rb") as f:
        data = f.read()
    lines = data.splitlines()
    if run.count == "hits":
        fields = data.split()
        return int(fields[fields.index(b"hits") + 1])
    if run.count == "files":
        # A listed document, or the distinct documents of grep-style PATH:LINE:TEXT lines.
        return len({line.split(b":", 1)[0] for line in lines if line})
    # grep-style line entries; a path alone (a document without lines) does not count.
    return sum(1 for line in lines if b":" in line)


def execute(run, work, peak=False):
    """One run: answers the seconds, or None after setting run.problem. With peak, the run
    goes through GNU time for its peak RSS (the kernel's figure for a child started from
    this script would include the script's own memory); its time is then not used."""
    if run.setup:
        run.setup()
    out_path = os.path.join(work, "out")
    err_path = os.path.join(work, "err")
    rss_path = os.path.join(work, "rss")
    argv = list(run.argv)
    if peak and os.access(GNU_TIME, os.X_OK):
        argv = [GNU_TIME, "-f", "%M", "-o", rss_path] + argv
    try:
        seconds, status, cpu = spawn(argv, dict(os.environ, **run.env), out_path, err_path)
    except FileNotFoundError as e:
        run.problem = "not installed (%s)" % e
        return None
    code = os.waitstatus_to_exitcode(status)
    if code < 0:
        run.problem = "killed by signal %d (timeout %d s)" % (-code, RUN_TIMEOUT)
        return None
    if code not in (0, 1):
        with open(err_path, "rb") as f:
            tail = f.read()[-300:].decode("utf-8", "replace").strip().replace("\n", " / ")
        run.problem = "exit %d: %s" % (code, tail)
        return None
    if argv[0] == GNU_TIME:
        with open(rss_path) as f:
            run.rss_kb = max(run.rss_kb, int(f.read().split()[-1]))
    if not peak:
        run.cpu_times.append(cpu)
    if run.timed:
        seconds = run.timed(seconds, err_path)
        if seconds is None:
            run.problem = "no dive times on stderr"
            return None
    if run.count:
        hits = count_hits(run, out_path)
        if run.hits is not None and hits != run.hits:
            run.problem = "hit count changed between runs (%d, then %d)" % (run.hits, hits)
            return None
        run.hits = hits
    return seconds


def measure_mode(mode, rounds, work):
    live = [r for r in mode.runs if r.problem is None]
    for run in live:  # warm-up run: fills the page cache, checks the count, takes the peak RSS
        expected = mode.expected if run.expected is None else run.expected
        if execute(run, work, peak=True) is not None and run.count and expected is not None:
            if run.hits != expected:
                run.problem = "counted %d, the corpus holds %d" % (run.hits, expected)
    live = [r for r in live if r.problem is None]
    for n in range(rounds):
        order = live[n % len(live):] + live[:n % len(live)] if live else []
        for run in order:
            if run.problem is None:
                seconds = execute(run, work)
                if seconds is not None:
                    run.times.append(seconds)


def median(run):
    return statistics.median(run.times) if run.times and run.problem is None else None


def cpu_median(run):
    return statistics.median(run.cpu_times) if run.cpu_times and run.problem is None else None


class Bench:
    def __init__(self, args):
        self.args = args
        self.root = os.path.abspath(args.corpus)
        with open(os.path.join(self.root, "manifest.json"), encoding="utf-8") as f:
            self.manifest = json.load(f)
        self.build = os.path.abspath(args.build)
        self.dive = os.path.join(self.build, "zolvane-dive")
        self.scan = os.path.join(self.build, "bench", "memchr_scan")
        self.work = tempfile.mkdtemp(prefix="zolvane-bench-")
        self.kw = self.manifest["keywords"]

    # --- paths and counts -------------------------------------------------------------

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def count(self, part, key):
        return self.manifest["counts"][part][key]

    def sjis(self, text):
        return text.encode("cp932")

    # --- zolvane ------------------------------------------------------------------------

    def zolvane_home(self, name):
        """A settings folder of its own: extraction kept for speed (optFTRemain 1) in a work
        folder inside it, no sound, no automatic tag file."""
        home = os.path.join(self.work, "home-" + name)
        work = os.path.join(home, "work")
        os.makedirs(work, exist_ok=True)
        with open(os.path.join(home, "zolvane.INI"), "w", encoding="ascii") as f:
            f.write("[FindOption]\r\nfSound=0\r\nfDefTagAuto=0\r\noptFTRemain=1\r\n"
                    "strFTWorkPath=%s\r\n" % work)
        return home, work

    def zolvane(self, label, area, keyword, options, archives=False, home="main", **kw):
        argv = [self.dive, "-a", area.rstrip("/") + "/", "-t", "*.txt", "--format", "grep"]
        if not archives:
            argv.append("--no-archives")
        home_dir, _ = self.zolvane_home(home)
        run = Run(label, argv + options + [keyword],
                  env={"ZOLVANE_HOME": home_dir, "LC_ALL": "C.UTF-8"}, **kw)
        if self.args.dive_missing or not os.access(self.dive, os.X_OK):
            run.problem = self.args.dive_missing or "not built"
        return run

    def dives(self, area, keyword, options, **kw):
        """The dive alone (-j 1) and with one thread per processor (the default)."""
        return [self.zolvane("zolvane-dive -j1", area, keyword, ["-j", "1"] + options, **kw),
                self.zolvane("zolvane-dive (all threads)", area, keyword, options, **kw)]

    # --- other tools --------------------------------------------------------------------

    def memchr(self, folder, option="--memchr", word=None, label=None, baseline=False):
        argv = [self.scan, option] + ([word] if word is not None else []) + [folder]
        count = "hits" if option == "--memmem" else None
        return Run(label or "memchr_scan " + option, argv, count=count, baseline=baseline)

    def rg(self, label, folder, pattern, *options):
        return Run(label, ["rg", "--no-config", "--no-ignore", "-a", "-n"] + list(options)
                   + ["--", pattern, folder])

    def grep(self, label, folder, pattern, *options):
        return Run(label, ["grep", "-r", "-a", "-n"] + list(options) + ["--", pattern, folder],
                   env={"LC_ALL": "C"})

    def ugrep(self, label, folder, pattern, *options, count="lines"):
        return Run(label, ["ugrep", "-r", "-a", "-n"] + list(options) + ["--", pattern, folder],
                   count=count)

    # --- the modes ----------------------------------------------------------------------

    def modes(self):
        text = self.path("corpus", "text")
        kw, sj = self.kw, self.sjis
        ascii_word, jword, common = kw["ascii"], kw["japanese"], kw["common"]
        rg_bytes = "(?-u:%s)" % "".join("\\x%02X" % b for b in sj(jword))
        base = lambda folder: self.memchr(folder, label="memchr (baseline)", baseline=True)
        yield Mode("ascii", 'ASCII word "%s"' % ascii_word, self.count("text", "ascii_exact"),
                   "corpus/text", [
            base(text),
            self.memchr(text, "--read", label="read() of every file"),
            self.memchr(text, "--memmem", ascii_word, label="memmem"),
            *self.dives(text, ascii_word, ["--attr", ATTR_EXACT]),
            self.rg("rg -j1 -F", text, ascii_word, "-j1", "-F"),
            self.rg("rg -F (all threads)", text, ascii_word, "-F"),
            self.ugrep("ugrep -J1 -F", text, ascii_word, "-J1", "-F"),
            self.grep("grep -F", text, ascii_word, "-F"),
        ])
        yield Mode("japanese", 'Japanese word "%s"' % jword, self.count("text", "japanese"),
                   "corpus/text", [
            base(text),
            self.memchr(text, "--memmem", sj(jword), label="memmem (Shift-JIS bytes)"),
            *self.dives(text, jword, ["--attr", ATTR_EXACT]),
            # The folds beyond width and case against the fuzzy method, for a kanji word.
            self.zolvane("zolvane-dive -j1 -m %s" % FUZZY_METHOD, text, jword,
                         ["-j", "1", "-m", FUZZY_METHOD]),
            self.zolvane("zolvane-dive -j1 -m %s" % LOOSE_METHOD, text, jword,
                         ["-j", "1", "-m", LOOSE_METHOD]),
            self.rg("rg -j1 (?-u:\\x..)", text, rg_bytes, "-j1"),
            self.rg("rg (?-u:\\x..) (all threads)", text, rg_bytes),
            self.rg("rg -j1 -E shift_jis", text, jword, "-j1", "-E", "shift_jis", "-F"),
            self.ugrep("ugrep -J1 -U -F (bytes)", text, sj(jword), "-J1", "-U", "-F"),
            self.grep("grep -F (bytes)", text, sj(jword), "-F"),
        ])
        yield Mode("nocase", 'default method (ignore case) "%s"' % ascii_word.lower(),
                   self.count("text", "ascii_nocase"), "corpus/text", [
            base(text),
            *self.dives(text, ascii_word.lower(), ["--attr", ATTR_NOCASE]),
            self.rg("rg -j1 -i -F", text, ascii_word.lower(), "-j1", "-i", "-F"),
            self.ugrep("ugrep -J1 -i -F", text, ascii_word.lower(), "-J1", "-i", "-F"),
            self.grep("grep -i -F", text, ascii_word.lower(), "-i", "-F"),
        ])
        fuzzy_alone, fuzzy_threads = self.dives(text, ascii_word, ["-m", FUZZY_METHOD])
        yield Mode("fuzzy", '"%s" method "%s"' % (FUZZY_METHOD, ascii_word),
                   self.count("text", "ascii_fuzzy"), "corpus/text", [
            base(text),
            # The folds beyond width and case find nothing more in this corpus; their row
            # stands next to the fuzzy method's single-thread row.
            fuzzy_alone,
            self.zolvane("zolvane-dive -j1 -m %s" % LOOSE_METHOD, text, ascii_word,
                         ["-j", "1", "-m", LOOSE_METHOD]),
            fuzzy_threads,
        ])
        a, b = kw["operand_a"], kw["operand_b"]
        yield Mode("expr", 'expression "%s && %s" per document' % (a, b),
                   self.count("text", "expr_files"), "corpus/text", [
            base(text),
            *self.dives(text, "%s && %s" % (a, b), ["-e", "--attr", ATTR_EXACT], count="files"),
            self.ugrep("ugrep -J1 --files --bool 'A B'", text, sj(a) + b" " + sj(b),
                       "-J1", "-U", "-l", "--files", "--bool", count="files"),
        ])
        for kind in ("zip", "lzh"):
            yield self.archive_mode(kind)
        yield self.many_mode()
        yield Mode("common", 'common word "%s" (many hits)' % common,
                   self.count("text", "common"), "corpus/text", [
            base(text),
            self.memchr(text, "--memmem", sj(common), label="memmem (Shift-JIS bytes)"),
            *self.dives(text, common,
                        ["--attr", ATTR_EXACT, "--max-lines", str(self.count("text", "common") + 1000)]),
            self.rg("rg -j1 (?-u:\\x..)", text,
                    "(?-u:%s)" % "".join("\\x%02X" % c for c in sj(common)), "-j1"),
            self.rg("rg (?-u:\\x..) (all threads)", text,
                    "(?-u:%s)" % "".join("\\x%02X" % c for c in sj(common))),
            self.ugrep("ugrep -J1 -U -F (bytes)", text, sj(common), "-J1", "-U", "-F"),
            self.grep("grep -F (bytes)", text, sj(common), "-F"),
        ])

    def many_mode(self):
        """A word on several hundred thousand lines: the cost per hit line. The manifest has no
        count for it, and byte-wise tools also find it inside double-byte characters, so
        every tool's count is shown and none is checked."""
        text = self.path("corpus", "text")
        word = MANY_WORD
        return Mode("many", 'frequent ASCII letters "%s" (hundreds of thousands of hit lines)'
                    % word, None, "corpus/text", [
            self.memchr(text, label="memchr (baseline)", baseline=True),
            *self.dives(text, word, ["--attr", ATTR_EXACT, "--max-lines", "100000000"]),
            self.rg("rg -j1 -F", text, word, "-j1", "-F"),
            self.rg("rg -F (all threads)", text, word, "-F"),
            self.ugrep("ugrep -J1 -F", text, word, "-J1", "-F"),
        ])

    def archive_mode(self, kind):
        word, common = self.kw["ascii"], self.kw["common"]
        archives = self.path("corpus", "arc", kind)
        tree = self.path("extracted", kind)
        _, first_work = self.zolvane_home("first-" + kind)
        first = self.zolvane("zolvane-dive, first dive", archives, word, ["--attr", ATTR_EXACT],
                             archives=True, home="first-" + kind,
                             setup=lambda: clear_folder(first_work))
        _, first_j1_work = self.zolvane_home("first-j1-" + kind)
        first_j1 = self.zolvane("zolvane-dive -j1, first dive", archives, word,
                                ["-j", "1", "--attr", ATTR_EXACT], archives=True,
                                home="first-j1-" + kind, setup=lambda: clear_folder(first_j1_work))
        second = self.second_dive("zolvane-dive, second dive (optFTRemain 1)", kind, archives,
                                  word, "second-")
        common_lines = self.count(kind, "common")
        limit = ["--max-lines", str(common_lines + 1000)]
        second_common = self.second_dive(
            "zolvane-dive, second dive (optFTRemain 1), common word", kind, archives, common,
            "second-common-", limit)
        second_common.expected = common_lines
        tree_common = self.zolvane("zolvane-dive on the extracted tree, common word", tree,
                                   common, ["--attr", ATTR_EXACT] + limit)
        tree_common.expected = common_lines
        runs = [
            self.memchr(tree, label="memchr (baseline, extracted tree)", baseline=True),
            first_j1, first, second,
            self.zolvane("zolvane-dive -j1 on the extracted tree", tree, word,
                         ["-j", "1", "--attr", ATTR_EXACT]),
            self.zolvane("zolvane-dive on the extracted tree (all threads)", tree, word,
                         ["--attr", ATTR_EXACT]),
            second_common, tree_common,
        ]
        if kind == "zip":
            runs.append(self.ugrep("ugrep -J1 -z over the archives", archives, word,
                                   "-J1", "-z", "-F"))
            runs.append(self.ugrep("ugrep -z over the archives (all threads)", archives, word,
                                   "-z", "-F"))
        runs += [
            self.ugrep("ugrep -J1 on the extracted tree", tree, word, "-J1", "-F"),
            self.rg("rg -j1 on the extracted tree", tree, word, "-j1", "-F"),
            self.rg("rg on the extracted tree (all threads)", tree, word, "-F"),
        ]
        title = '%s archives, ASCII word "%s"' % (kind.upper(), word)
        return Mode("arc-" + kind, title, self.count(kind, "ascii_exact"),
                    "corpus/arc/%s, extracted/%s" % (kind, kind), runs)

    def second_dive(self, label, kind, archives, keyword, home, options=()):
        """Two dives in one process (the program removes its extracted copies when it ends):
        the first into an empty work folder, then the timed one, which finds the copies the
        first kept (optFTRemain 1 keeps the members with hits) and extracts the others again.
        Its time is the process's time less the first dive's, so that it includes the start
        and the end of the program as every other row does."""
        _, work = self.zolvane_home(home + kind)
        run = self.zolvane(label, archives, keyword,
                           ["--attr", ATTR_EXACT, "--repeat", "2", "--times"] + list(options),
                           archives=True, home=home + kind, setup=lambda: clear_folder(work))
        run.timed = lambda seconds, err: seconds_less_first_dives(seconds, err, 2)
        return run

    def memory(self, roots):
        """Peak RSS of dives over whole corpora of different sizes: documents and archives,
        then the documents alone."""
        rows = []
        for root in roots:
            with open(os.path.join(root, "manifest.json"), encoding="utf-8") as f:
                counts = json.load(f)["counts"]
            for archives, parts, area in ((True, ("text", "lzh", "zip"), "corpus"),
                                          (False, ("text",), os.path.join("corpus", "text"))):
                size = sum(counts[p]["bytes"] for p in parts)
                expected = sum(counts[p]["ascii_exact"] for p in parts)
                home = "memory-%d" % len(rows)
                run = self.zolvane("zolvane-dive", os.path.join(root, area), self.kw["ascii"],
                                   ["--attr", ATTR_EXACT], archives=archives, home=home)
                _, work = self.zolvane_home(home)
                run.setup = lambda work=work: clear_folder(work)
                measure_mode(Mode("memory", root, expected, area, [run]), 2, self.work)
                what = "documents and archives" if archives else "documents only"
                rows.append((root, what, size, run))
        return rows

    # --- output ---------------------------------------------------------------------------

    def header(self, rounds):
        m = self.manifest
        c = m["counts"]
        text_mb = c["text"]["bytes"] / 1e6
        arc_mb = (c["lzh"]["bytes"] + c["zip"]["bytes"]) / 1e6
        print("# Zolvane comparison, %s" % time.strftime("%Y-%m-%d %H:%M"))
        print()
        print("Corpus `%s`: %d documents, %.1f MB of documents and %.1f MB in %d archives "
              "(seed %d). %d rounds in alternating order after one warm-up run per tool; "
              "warm page cache. Machine: %s, %d cores." % (
                  self.root, sum(x["files"] for x in c.values()), text_mb, arc_mb,
                  m["archives"], m["seed"], rounds, cpu_name(), os.cpu_count()))
        print()
        print("Tools: %s." % "; ".join(tool_versions(self.dive, self.args.dive_missing)))
        print()

    def table(self, modes):
        print("| mode | tool | hits | median s | × memchr | peak RSS MB |")
        print("|---|---|---:|---:|---:|---:|")
        for mode in modes:
            base = next((median(r) for r in mode.runs if r.baseline), None)
            first = True
            for run in mode.runs:
                name = "%s (%s)" % (mode.title, mode.files_in) if first else ""
                first = False
                m = median(run)
                hits = "" if run.hits is None else str(run.hits)
                if run.problem:
                    print("| %s | %s | %s | %s | | |" % (name, run.label, hits, run.problem))
                    continue
                ratio = "%.2f" % (m / base) if base else ""
                rss = "%.1f" % (run.rss_kb / 1024) if run.rss_kb else ""
                print("| %s | %s | %s | %.3f | %s | %s |" % (name, run.label, hits, m, ratio, rss))
        print()

    def memory_table(self, rows):
        print("| corpus | searched | MB | zolvane-dive peak RSS MB | zolvane-dive median s |")
        print("|---|---|---:|---:|---:|")
        for root, what, size, run in rows:
            if run.problem:
                print("| %s | %s | %.0f | %s | |" % (root, what, size / 1e6, run.problem))
            else:
                print("| %s | %s | %.0f | %.1f | %.3f |" % (
                    root, what, size / 1e6, run.rss_kb / 1024, median(run)))
        print()

    def commands(self, modes):
        print("<details><summary>Commands</summary>")
        print()
        for mode in modes:
            for run in mode.runs:
                words = [shown(a, self.root, self.build) for a in run.argv]
                env = " ".join("%s=%s" % (k, shown(v, self.root, self.build))
                               for k, v in run.env.items())
                print("- %s / %s: `%s%s`" % (mode.key, run.label, env + " " if env else "",
                                            " ".join(words)))
        print()
        print("</details>")


def shown(arg, root, build):
    text = arg.decode("cp932", "replace") + " (CP932)" if isinstance(arg, bytes) else arg
    return text.replace(root, "$CORPUS").replace(build, "$BUILD").replace(
        tempfile.gettempdir() + "/zolvane-bench-", "$TMP/zolvane-bench-")


def seconds_less_first_dives(seconds, err_path, dives):
    """The seconds of a --repeat run less those of every dive but the last, from the lines
    --times writes ("zolvane-dive: dive N of M: S s"); None when they are not all there."""
    times = {}
    with open(err_path, "rb") as f:
        for line in f.read().decode("utf-8", "replace").splitlines():
            words = line.split()
            if len(words) == 7 and words[1:2] + words[3:4] + words[6:] == ["dive", "of", "s"]:
                times[int(words[2])] = float(words[5])
    if sorted(times) != list(range(1, dives + 1)):
        return None
    return seconds - sum(times[n] for n in range(1, dives))


def clear_folder(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder, exist_ok=True)


def cpu_name():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown CPU"


def tool_versions(dive, dive_missing):
    out = []
    for argv in (["rg", "--version"], ["ugrep", "--version"], ["grep", "--version"]):
        try:
            text = subprocess.run(argv, capture_output=True, text=True).stdout
            out.append(text.splitlines()[0])
        except (OSError, IndexError):
            out.append(argv[0] + " missing")
    built = os.access(dive, os.X_OK) and not dive_missing
    out.append("zolvane-dive " + ("built from the work tree" if built else dive_missing or "not built"))
    return out


def main(argv):
    p = argparse.ArgumentParser()
    p.add_argument("--corpus", required=True)
    p.add_argument("--build", required=True)
    p.add_argument("--rounds", type=int, default=5)
    p.add_argument("--modes", help="comma-separated keys: ascii,japanese,nocase,fuzzy,expr,"
                                   "arc-zip,arc-lzh,many,common (default all)")
    p.add_argument("--memory", nargs="*", default=[], help="corpora for the peak RSS table")
    p.add_argument("--dive-missing", metavar="WHY",
                   help="leave zolvane-dive out, saying why (for example: did not build)")
    args = p.parse_args(argv)
    bench = Bench(args)
    try:
        wanted = set(args.modes.split(",")) if args.modes else None
        modes = [m for m in bench.modes() if wanted is None or m.key in wanted]
        bench.header(args.rounds)
        for mode in modes:
            print("running %s ..." % mode.title, file=sys.stderr, flush=True)
            measure_mode(mode, args.rounds, bench.work)
        bench.table(modes)
        if args.memory:
            print("running the memory dives ...", file=sys.stderr, flush=True)
            print("Peak RSS of a dive over a whole corpus, rare ASCII word, for two corpus "
                  "sizes (it should stay under 50 MB whatever the size):")
            print()
            bench.memory_table(bench.memory([os.path.abspath(r) for r in args.memory]))
        bench.commands(modes)
    finally:
        shutil.rmtree(bench.work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1:])
