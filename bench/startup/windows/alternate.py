#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times commands side by side, in turn: round after round, each command once
per round in a new order, so that whatever else the machine does in a moment
weighs on all of them alike. Prints a JSON list of each command's times; a run
that fails is left out and counted on stderr (Wine now and then ends a program
with status 1 before it starts), and all of a command's runs failing is an error.

    alternate.py ROUNDS WARMUP -- NAME COMMAND [-- NAME COMMAND ...]
"""
import json
import random
import shlex
import subprocess
import sys
import time


def main():
    rounds, warmup = int(sys.argv[1]), int(sys.argv[2])
    args = sys.argv[4:]
    commands = []
    while args:
        name, command, args = args[0], args[1], args[3:]
        commands.append((name, shlex.split(command)))
    times = {name: [] for name, _ in commands}
    failed = {name: 0 for name, _ in commands}
    order = random.Random(0)  # the same orders every run
    for round_number in range(warmup + rounds):
        turn = list(commands)
        order.shuffle(turn)
        for name, command in turn:
            started = time.perf_counter()
            status = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                    stderr=subprocess.DEVNULL).returncode
            if status != 0:
                failed[name] += 1
            elif round_number >= warmup:
                times[name].append(time.perf_counter() - started)
    for name, count in failed.items():
        if count:
            print(f"alternate.py: {name}: {count} of {warmup + rounds} runs failed, left out", file=sys.stderr)
        if not times[name]:
            sys.exit(f"alternate.py: {name}: no run succeeded")
    json.dump([{"name": name, "times": times[name]} for name, _ in commands], sys.stdout)


if __name__ == "__main__":
    main()
