#!/usr/bin/env python3
"""How long zolvane-dive takes to end after Ctrl+C (SIGINT) while it reads something large:
a sparse 64 GB file among small ones, and a ZIP whose one member inflates to 2 GB. Each row
starts the dive, waits until it has been reading for --delay seconds, sends SIGINT and
measures the time until the process has ended; the table gives the median and the slowest
of --rounds runs, with one thread and with the default threads. Runs on demand only.

usage: bench/stop_latency.py [--build DIR] [--rounds N] [--delay S] [--keep]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))


def make_tree(root):
    """A folder with the sparse file and small documents, and one with the large member."""
    sparse = os.path.join(root, "sparse")
    os.makedirs(sparse)
    with open(os.path.join(sparse, "huge.txt"), "wb") as f:
        f.truncate(64 << 30)
    for i in range(20):
        with open(os.path.join(sparse, "small%02d.txt" % i), "wb") as f:
            f.write(b"apple %d\n" % i)
    member = os.path.join(root, "member")
    os.makedirs(member)
    with zipfile.ZipFile(os.path.join(member, "big.zip"), "w", zipfile.ZIP_DEFLATED) as z:
        with z.open("big.txt", "w", force_zip64=True) as out:
            block = b"x" * (1 << 20)
            for _ in range(2048):
                out.write(block)
    return {"64 GB sparse file": sparse, "2 GB ZIP member": member}


def one_stop(dive, area, threads, delay, home):
    args = [dive, "apple", area]
    if threads:
        args.insert(1, "-j%d" % threads)
    env = dict(os.environ, ZOLVANE_HOME=home, LANG="C.UTF-8")
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=env)
    time.sleep(delay)
    if process.poll() is not None:
        raise SystemExit("the dive over %s ended before the stop (status %d)" %
                         (area, process.returncode))
    start = time.monotonic()
    process.send_signal(signal.SIGINT)
    process.wait()
    return (time.monotonic() - start) * 1000.0, process.returncode


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--delay", type=float, default=0.5)
    parser.add_argument("--keep", action="store_true", help="keep the generated tree")
    options = parser.parse_args(argv)
    dive = os.path.abspath(os.path.join(options.build, "zolvane-dive"))
    if not os.access(dive, os.X_OK):
        raise SystemExit("no zolvane-dive in %s" % options.build)
    root = tempfile.mkdtemp(prefix="zolvane-stop-")
    try:
        home = os.path.join(root, "home")
        os.makedirs(home)
        trees = make_tree(os.path.join(root, "t"))
        print("| reading | threads | median ms | slowest ms | exit status |")
        print("|---|---|---:|---:|---|")
        for name, area in trees.items():
            for threads in (1, 0):
                times, statuses = [], set()
                for _ in range(options.rounds):
                    ms, status = one_stop(dive, area, threads, options.delay, home)
                    times.append(ms)
                    statuses.add(status)
                print("| %s | %s | %.1f | %.1f | %s |" %
                      (name, "-j%d" % threads if threads else "default", statistics.median(times),
                       max(times), ",".join(str(s) for s in sorted(statuses))))
    finally:
        if not options.keep:
            shutil.rmtree(root, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
