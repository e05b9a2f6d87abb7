#!/usr/bin/env python3
"""Runs two zolvane-dive binaries over the same random trees and command lines and compares
what they give byte for byte: standard output, standard error, the exit status, and the tag
file of --save together with its --show print.

Each case builds a fresh tree from its seed: Shift-JIS texts with long lines (hits fall on
block borders with --read-kb 1), UTF-8 and binary files, ZIP and LZH archives (nested, truncated, unreadable, with a member name twice),
files that cannot be opened (the dives run as nobody when this runs as root) and one whose
reading fails. A differing case is kept under --keep with both outputs and the command line.

usage: differential_dive.py OLD_BINARY NEW_BINARY [--cases N] [--seed S] [--keep DIR]
"""
import argparse
import importlib.util
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import warnings

HERE = os.path.dirname(os.path.abspath(__file__))


def load_sample_writer():
    location = importlib.util.spec_from_file_location("make_sample",
                                                      os.path.join(HERE, "make_sample.py"))
    module = importlib.util.module_from_spec(location)
    location.loader.exec_module(module)
    return module


sample = load_sample_writer()
warnings.filterwarnings("ignore", "Duplicate name")  # a member name twice is meant

WORDS = ["検索", "りんご", "apple", "Apple", "APPLE", "ｶﾀｶﾅ", "ＡＰＰＬＥ", "表示", "ソ", "pear", "能"]
FILLER = ["あいうえお", "text ", "かきくけこ", "\t", "12345 ", "漢字", "  ", "ﾃｽﾄ", "xyz"]
KEYWORDS = ["検索", "apple", "りんご", "ソ", "表示", "pear", "能", "APPLE", "ｶﾀｶﾅ", ""]
EXPRESSIONS = ["検索 && apple", "apple || pear", "!表示", "りんご % apple", "(apple || 能) && !pear",
               "ap[p|x]le", "検[^x]索", "apple && !apple"]


def cp932(text):
    return text.encode("cp932")


def random_line(rng, long_lines):
    parts = []
    length = rng.choice([3, 8, 20]) if not long_lines else rng.choice([3, 60, 400, 900])
    for _ in range(length):
        parts.append(rng.choice(WORDS) if rng.random() < 0.15 else rng.choice(FILLER))
    return "".join(parts)


def random_text(rng):
    long_lines = rng.random() < 0.4
    lines = [random_line(rng, long_lines) for _ in range(rng.randint(0, 40))]
    newline = rng.choice(["\r\n", "\n"])
    return newline.join(lines) + (newline if rng.random() < 0.7 else "")


def random_document(rng):
    text = random_text(rng)
    kind = rng.random()
    if kind < 0.75:
        return cp932(text)
    if kind < 0.85:
        return text.encode("utf-8")
    if kind < 0.92:
        return b"\x00\x01" + cp932(text)
    return cp932(text) + b"\x81"  # a lone lead byte at the end


class Members(list):
    """Archive members as (name, bytes) pairs in order; a name may come twice."""

    def items(self):
        return self


def random_members(rng, depth):
    members = Members()
    for i in range(rng.randint(1, 4)):
        members.append(("%s%d.txt" % (rng.choice(["m", "文書", "sub/m"]), i), random_document(rng)))
    if rng.random() < 0.15:
        members.append((members[0][0], random_document(rng)))  # the same name again
    if depth < 1 and rng.random() < 0.3:
        inner = random_members(rng, depth + 1)
        if rng.random() < 0.5:
            members.append(("inner%d.lzh" % depth, sample.lzh_archive(inner)))
        else:
            members.append(("inner%d.zip" % depth, sample.zip_archive(inner)))
    return members


def build_tree(rng, root, unreadable):
    folders = [""]
    for i in range(rng.randint(0, 4)):
        folders.append(os.path.join(rng.choice(folders), rng.choice(["d", "資料", "sub"]) + str(i)))
    for folder in folders:
        os.makedirs(os.path.join(root, folder), exist_ok=True)
    names = ["a.txt", "b.c", "memo.txt", "データ.txt", "x.dat", "long.txt", "z.h"]
    for i in range(rng.randint(1, 10)):
        path = os.path.join(root, rng.choice(folders), "%d%s" % (i, rng.choice(names)))
        with open(path, "wb") as f:
            f.write(random_document(rng))
        if unreadable and rng.random() < 0.08:
            os.chmod(path, 0)
    for i in range(rng.randint(0, 3)):
        folder = os.path.join(root, rng.choice(folders))
        if rng.random() < 0.5:
            data = sample.zip_archive(random_members(rng, 0))
            name = "pack%d.zip" % i
        else:
            data = sample.lzh_archive(random_members(rng, 0))
            name = "pack%d.lzh" % i
        if rng.random() < 0.1:
            data = data[:rng.randint(1, len(data) - 1)]  # truncated
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        if unreadable and rng.random() < 0.1:
            os.chmod(os.path.join(folder, name), 0)
    if rng.random() < 0.05:
        os.symlink("/proc/self/mem", os.path.join(root, "mem.txt"))  # its reading fails


def random_arguments(rng, save):
    args = []
    if rng.random() < 0.3:
        args += ["-e", rng.choice(EXPRESSIONS)]
    else:
        args.append(rng.choice(KEYWORDS))
    args.append("t")
    for option, chance in [("-i", 0.2), ("-w", 0.1), ("--nowidth", 0.15), ("--nospace", 0.1),
                           ("--nolinebreak", 0.1), ("--english", 0.05), ("--no-subdirs", 0.1),
                           ("--no-archives", 0.15), ("-N", 0.15), ("-h", 0.1), ("-0", 0.05),
                           ("--color=always", 0.1), ("--text", 0.15), ("--raw", 0.1),
                           ("--log", 0.5)]:
        if rng.random() < chance:
            args.append(option)
    if rng.random() < 0.15:
        args.append(rng.choice(["-l", "-c", "-q"]))
    if rng.random() < 0.15:
        args += [rng.choice(["-A", "-B", "-C"]), str(rng.randint(0, 3))]
    if rng.random() < 0.5:
        args += ["--read-kb", "1"]
    if rng.random() < 0.1:
        args += ["--max-lines", str(rng.randint(1, 20))]
    if rng.random() < 0.15:
        args += ["--types", rng.choice(["*.txt", "*.c;*.h", "*.lzh", "*.zip;*.txt", "*.*"])]
    if rng.random() < 0.1:
        args += ["--encoding", rng.choice(["auto", "sjis", "utf8"])]
    args += ["-j", rng.choice(["1", "1", "2", "4", "8"])]
    if rng.random() < 0.35:
        args += ["--format", "rows", "--view", rng.choice(["tree", "list", "path", "file"])]
        if rng.random() < 0.3:
            args += ["--sort", rng.choice(["name", "ext", "size", "date"])]
        if rng.random() < 0.2:
            args += ["--fold", rng.choice(["paths", "files"])]
    if save:
        args += ["--save", "out.tax"]
    return args


def run(binary, args, cwd, home, as_nobody):
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    if as_nobody:
        os.chmod(home, 0o777)
    env = {"PATH": "/usr/bin:/bin", "ZOLVANE_HOME": home, "LANG": "C.UTF-8", "TZ": "UTC"}
    extra = {"user": 65534, "group": 65534, "extra_groups": []} if as_nobody else {}
    done = subprocess.run([binary] + args, cwd=cwd, env=env, capture_output=True, timeout=120,
                          **extra)
    saved = b""
    tag = os.path.join(cwd, "out.tax")
    if os.path.exists(tag):
        with open(tag, "rb") as f:
            saved = f.read()
        shown = subprocess.run([binary, "--show", "out.tax"], cwd=cwd, env=env,
                               capture_output=True, timeout=120, **extra)
        rows = subprocess.run([binary, "--show", "out.tax", "--format", "rows", "--view", "tree"],
                              cwd=cwd, env=env, capture_output=True, timeout=120, **extra)
        saved += b"\n--show--\n" + shown.stdout + shown.stderr + rows.stdout + rows.stderr
        os.remove(tag)
    return (done.returncode, same_run_folder(done.stdout), same_run_folder(done.stderr),
            same_run_folder(saved))


# Each run extracts archive members into a folder of its own with a random name, which the
# chains of copies in tag files and the log name; compared, all runs use one name.
RUN_FOLDER = re.compile(rb"zolvane-[A-Za-z0-9]{6}")


def same_run_folder(output):
    return RUN_FOLDER.sub(b"zolvane-XXXXXX", output)


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--cases", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", default=None)
    options = parser.parse_args(argv)
    as_nobody = os.geteuid() == 0
    differing = 0
    with tempfile.TemporaryDirectory() as scratch:
        os.chmod(scratch, 0o755)
        binaries = []
        for i, binary in enumerate([options.old, options.new]):
            copy = os.path.join(scratch, "dive%d" % i)
            shutil.copy(binary, copy)
            os.chmod(copy, 0o755)
            binaries.append(copy)
        for case in range(options.cases):
            rng = random.Random(options.seed * 100003 + case)
            cwd = os.path.join(scratch, "case")
            shutil.rmtree(cwd, ignore_errors=True)
            os.makedirs(os.path.join(cwd, "t"))
            build_tree(rng, os.path.join(cwd, "t"), as_nobody)
            if as_nobody:
                for folder, _, _ in os.walk(cwd):
                    os.chmod(folder, 0o777)
            args = random_arguments(rng, rng.random() < 0.25)
            results = [run(b, args, cwd, os.path.join(scratch, "home"), as_nobody) for b in binaries]
            if results[0] != results[1]:
                differing += 1
                print("case %d differs: %s" % (case, " ".join(args)))
                if options.keep:
                    kept = os.path.join(options.keep, "case%d" % case)
                    shutil.rmtree(kept, ignore_errors=True)
                    shutil.copytree(cwd, kept, symlinks=True)
                    for name, result in zip(["old", "new"], results):
                        with open(os.path.join(kept, name + ".out"), "wb") as f:
                            f.write(b"status %d\n--stdout--\n" % result[0] + result[1] +
                                    b"\n--stderr--\n" + result[2] + b"\n--saved--\n" + result[3])
                    with open(os.path.join(kept, "args"), "w") as f:
                        f.write(" ".join(args) + "\n")
    print("%d cases, %d differing" % (options.cases, differing))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
