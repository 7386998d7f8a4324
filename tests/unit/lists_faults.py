#!/usr/bin/env python3
"""Builds of a teacher's lists, ended by kill -9 at random moments and run two at once,
with the real list tool: every folder they leave must hold one whole set, or one that
`check` calls unfinished and the next build finishes, and no build may claim a set it did
not leave.

    lists_faults.py TOOL [--kills N] [--pairs N] [--seed N] [--no-strace]

Each kill run: a folder holding set A; `build B` killed after a random time within one
build's length (every other run with each rename slowed 30 ms by strace, so that the kill
lands among the ten renames); then `check`, which must pass a whole set and fail a mixed
one; then `build B` again, which must leave B whole and say whether it finished or undid
the build before.

Each pair: a folder holding set A; `build B` and `build C` started together (every other
pair with renames slowed 20 ms); the folder must end as a whole A, B or C, each build that
exits 0 must have left its set, and each refusal must give the true cause.

Prints the counts of each outcome and exits 1 when any run broke a rule."""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LENGTHS = range(3, 13)
# Each set's words are one letter repeated, a letter per set, so that any list tells which
# set it belongs to.
SETS = {"A": "А", "B": "Б", "C": "В"}
LEFTOVERS = (".bukvolaz-lists-new", ".bukvolaz-lists-ready", ".bukvolaz-lists-undo")
IN_USE = "в эту папку сейчас записывает списки другая сборка"


def write_sources(work):
    for name, letter in SETS.items():
        # Two words of each length, so that every row is the teacher's own.
        words = [letter * n for n in LENGTHS] + [letter * (n - 1) + "Я" for n in LENGTHS]
        with open(os.path.join(work, name + ".txt"), "w", encoding="utf-8") as source:
            source.write("\n".join(words) + "\n")


def set_of(folder):
    """The set each list belongs to: 'A', 'B', 'C', '-' for a missing or foreign list."""
    found = []
    for n in LENGTHS:
        try:
            with open(os.path.join(folder, f"{n}.txt"), "rb") as lst:
                first = lst.read(1).decode("cp1251")
        except OSError:
            first = ""
        found.append(next((name for name, letter in SETS.items() if letter == first), "-"))
    return "".join(found)


def whole(sets):
    return len(set(sets)) == 1 and sets[0] != "-"


def run(tool, *args, strace_delay=None):
    command = [tool, *args]
    environment = None
    if strace_delay:
        command = ["strace", "-f", "-qq", "-o", "/dev/null",
                   f"--inject=rename:delay_exit={strace_delay}"] + command
        # LeakSanitizer cannot run under a tracer: a sanitized tool leaves leaks out there.
        asan = os.environ.get("ASAN_OPTIONS")
        environment = dict(os.environ, ASAN_OPTIONS=(asan + ":" if asan else "") + "detect_leaks=0")
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            start_new_session=True, env=environment)


def finish(process):
    out, err = process.communicate()
    return process.returncode, out + err


def tool_pid(process, strace_delay):
    """The list tool's own process: strace's child when it runs under strace."""
    if not strace_delay:
        return process.pid
    for _ in range(2000):
        try:
            with open(f"/proc/{process.pid}/task/{process.pid}/children") as children:
                pids = children.read().split()
            if pids:
                return int(pids[0])
        except OSError:
            return None
        time.sleep(0.001)
    return None


def build_into(tool, work, folder, name, strace_delay=None):
    return run(tool, "build", os.path.join(work, name + ".txt"), folder, strace_delay=strace_delay)


def timed_build(tool, work, strace_delay):
    folder = tempfile.mkdtemp(dir=work)
    finish(build_into(tool, work, folder, "A"))
    start = time.monotonic()
    finish(build_into(tool, work, folder, "B", strace_delay))
    return time.monotonic() - start


def kill_runs(tool, work, count, use_strace, rng, tally, faults):
    lengths = {None: timed_build(tool, work, None)}
    if use_strace:
        lengths[30000] = timed_build(tool, work, 30000)
    for i in range(count):
        delay = 30000 if use_strace and i % 2 else None
        folder = tempfile.mkdtemp(dir=work)
        code, said = finish(build_into(tool, work, folder, "A"))
        if code != 0:
            faults.append(f"kill run {i}: the first build failed: {said}")
            continue
        process = build_into(tool, work, folder, "B", delay)
        pid = tool_pid(process, delay)
        time.sleep(rng.uniform(0, lengths[delay]))
        if pid:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        finish(process)
        after_kill = set_of(folder)
        checked, check_said = finish(run(tool, "check", folder))
        kind = "whole" if whole(after_kill) else "mixed"
        tally[f"killed, left {kind}"] = tally.get(f"killed, left {kind}", 0) + 1
        if kind == "mixed" and checked == 0:
            faults.append(f"kill run {i}: check passed a mixed set {after_kill}")
        if kind == "whole" and checked != 0 and "на полпути" not in check_said:
            faults.append(f"kill run {i}: check failed a whole set {after_kill}: {check_said}")
        code, said = finish(build_into(tool, work, folder, "B"))
        final = set_of(folder)
        left = [name for name in LEFTOVERS if os.path.exists(os.path.join(folder, name))]
        if code != 0 or final != "B" * len(LENGTHS) or left:
            faults.append(f"kill run {i}: the next build left {final} {left}, exit {code}: {said}")
        if "Прошлая запись" in said:
            tally["the next build said it finished an earlier one"] = (
                tally.get("the next build said it finished an earlier one", 0) + 1)
        if kind == "mixed" and "Прошлая запись" not in said:
            faults.append(f"kill run {i}: the next build repaired {after_kill} without a word")
        shutil.rmtree(folder, ignore_errors=True)


def pair_runs(tool, work, count, use_strace, tally, faults):
    for i in range(count):
        delay = 20000 if use_strace and i % 2 else None
        folder = tempfile.mkdtemp(dir=work)
        finish(build_into(tool, work, folder, "A"))
        first = build_into(tool, work, folder, "B", delay)
        second = build_into(tool, work, folder, "C", delay)
        results = {"B": finish(first), "C": finish(second)}
        final = set_of(folder)
        succeeded = [name for name, (code, _) in results.items() if code == 0]
        outcome = f"{'+'.join(succeeded) or 'none'} succeeded"
        tally[outcome] = tally.get(outcome, 0) + 1
        if not whole(final):
            faults.append(f"pair {i}: the folder holds a mix {final}")
        if len(succeeded) == 1 and final != succeeded[0] * len(LENGTHS):
            faults.append(f"pair {i}: a false success: {succeeded[0]} exited 0, the folder "
                          f"holds {final}")
        if not succeeded and whole(final) and final[0] != "A":
            faults.append(f"pair {i}: both refused, the folder holds {final}")
        for name, (code, said) in results.items():
            if code != 0 and IN_USE not in said:
                faults.append(f"pair {i}: {name} refused for another cause: {said.strip()}")
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tool")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--pairs", type=int, default=50)
    parser.add_argument("--seed", type=int, default=20261218)
    parser.add_argument("--no-strace", action="store_true")
    args = parser.parse_args()
    use_strace = not args.no_strace and shutil.which("strace") is not None
    if not use_strace:
        print("without strace: no run has its renames slowed")
    rng = random.Random(args.seed)
    tally, faults = {}, []
    with tempfile.TemporaryDirectory() as work:
        write_sources(work)
        kill_runs(args.tool, work, args.kills, use_strace, rng, tally, faults)
        pair_runs(args.tool, work, args.pairs, use_strace, tally, faults)
    for outcome, count in sorted(tally.items()):
        print(f"{outcome}: {count}")
    for fault in faults:
        print("FAULT:", fault)
    print(f"{len(faults)} faults in {args.kills} kills and {args.pairs} pairs")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
